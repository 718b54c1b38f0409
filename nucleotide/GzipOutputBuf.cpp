#include "nucleotide/GzipOutputBuf.h"

#include <isa-l/igzip_lib.h>

namespace {

constexpr std::size_t InputBlock = 1 << 18;
constexpr std::size_t OutputBlock = 1 << 18;

}  // namespace

GzipOutputBuf::GzipOutputBuf()
    : stream_(std::make_unique<isal_zstream>()), levelBuffer_(ISAL_DEF_LVL1_DEFAULT), input_(InputBlock),
      output_(OutputBlock)
{
}

GzipOutputBuf::~GzipOutputBuf()
{
    if (file_) Close();
}

bool GzipOutputBuf::Open(const std::string& path)
{
    file_.reset(std::fopen(path.c_str(), "wb"));
    if (!file_) return false;
    isal_deflate_init(stream_.get());
    stream_->level = 1;
    stream_->level_buf = levelBuffer_.data();
    stream_->level_buf_size = static_cast<std::uint32_t>(levelBuffer_.size());
    stream_->gzip_flag = IGZIP_GZIP;
    failed_ = false;
    setp(input_.data(), input_.data() + input_.size());
    return true;
}

// Deflates the put area; with `last` also ends the member. Output goes to
// the file block by block, so a full disk shows at the first block it refuses.
bool GzipOutputBuf::DeflatePending(bool last)
{
    if (failed_ || !file_) return false;
    stream_->next_in = reinterpret_cast<std::uint8_t*>(pbase());
    stream_->avail_in = static_cast<std::uint32_t>(pptr() - pbase());
    stream_->end_of_stream = last ? 1 : 0;
    stream_->flush = NO_FLUSH;
    do {
        stream_->next_out = output_.data();
        stream_->avail_out = static_cast<std::uint32_t>(output_.size());
        if (isal_deflate(stream_.get()) != COMP_OK) return !(failed_ = true);
        const std::size_t produced = output_.size() - stream_->avail_out;
        if (produced > 0 && std::fwrite(output_.data(), 1, produced, file_.get()) != produced)
            return !(failed_ = true);
    } while (stream_->avail_in > 0 || (last && stream_->internal_state.state != ZSTATE_END));
    setp(input_.data(), input_.data() + input_.size());
    return true;
}

GzipOutputBuf::int_type GzipOutputBuf::overflow(int_type c)
{
    if (!DeflatePending(false)) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

// Nothing reaches the file before the block is full: a flush in the middle
// of a member would cost compression for no reader's benefit.
int GzipOutputBuf::sync() { return failed_ ? -1 : 0; }

bool GzipOutputBuf::Close()
{
    if (!file_) return !failed_;
    const bool written = DeflatePending(true);
    const bool closed = std::fclose(file_.release()) == 0;
    setp(nullptr, nullptr);
    return written && closed && !failed_;
}
