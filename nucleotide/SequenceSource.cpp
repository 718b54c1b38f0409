/*
 * Opens a named file, or standard input, reads the first bytes to tell gzip from plain input, and
 * exposes the decoded bytes through stream_ via a DecodedStreamBuf. Open reports a failure by
 * returning false, with its reason in openFailure_. Close undoes everything Open set up and may be
 * called repeatedly.
 */
#include "nucleotide/SequenceSource.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t MagicLength = 2;

// The first bytes, enough to recognise gzip; fewer only at the end of input.
std::string ReadStart(int fd)
{
    std::string start(MagicLength, '\0');
    std::size_t got = 0;
    // Reads are repeated because one call may return fewer bytes than asked. A count of 0 means
    // the input ended.
    while (got < MagicLength) {
        const std::size_t count = ReadSome(fd, start.data() + got, MagicLength - got);
        if (count == 0) break;
        got += count;
    }
    start.resize(got);
    return start;
}

}  // namespace

SequenceSource::~SequenceSource() { Close(); }

void SequenceSource::Close()
{
    // The stream is detached before the buffer is freed, so it never points at a freed buffer.
    stream_.rdbuf(nullptr);
    buffer_.reset();
    // Standard input is not owned, so it is never closed here.
    if (ownsFd_ && fd_ >= 0) ::close(fd_);
    fd_ = -1;
    ownsFd_ = false;
    compressed_ = false;
}

bool SequenceSource::Open(const std::string& name)
{
    Close();
    openFailure_.clear();
    ownsFd_ = name != StandardInputName;
    fd_ = ownsFd_ ? ::open(name.c_str(), O_RDONLY | O_CLOEXEC) : STDIN_FILENO;
    if (fd_ < 0) {
        openFailure_ = std::strerror(errno);
        ownsFd_ = false;
        return false;
    }
    struct stat status {};
    // The directory check is needed because open with O_RDONLY can succeed on a directory.
    if (::fstat(fd_, &status) == 0 && S_ISDIR(status.st_mode)) {
        openFailure_ = std::strerror(EISDIR);
        Close();
        return false;
    }
    std::string start;
    try {
        start = ReadStart(fd_);
    } catch (const InputDamaged& failure) {
        openFailure_ = failure.what();
        Close();
        return false;
    }
    compressed_ = StartsLikeGzip(start);
    // The bytes already read are passed to the decoder so they are not lost from the input.
    auto decoder =
        compressed_ ? MakeGzipDecoder(fd_, std::move(start), blockSize_) : MakePlainDecoder(fd_, std::move(start));
    buffer_ = std::make_unique<DecodedStreamBuf>(std::move(decoder), blockSize_);
    stream_.rdbuf(buffer_.get());
    // This clears any error state left on stream_ by a previous input.
    stream_.clear();
    return true;
}
