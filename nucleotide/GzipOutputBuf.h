#pragma once
// An output stream buffer that writes one gzip member into a file, for
// outputs too large to keep plain (a per-sequence table of a SILVA run
// holds hundreds of millions of rows). ISA-L deflates, as it inflates the
// input (see GzipDecoder.cpp): at level 1 it keeps pace with the writer.
//
// Failures never pass silently: once a write fails (a full disk) every
// later one fails too, and Close() returns false.

#include <cstdio>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

struct isal_zstream;

class GzipOutputBuf : public std::streambuf {
public:
    GzipOutputBuf();
    // Ends the member and closes the file when Close() was not called;
    // the outcome is then lost, so callers that care call Close().
    ~GzipOutputBuf() override;
    GzipOutputBuf(const GzipOutputBuf&) = delete;
    GzipOutputBuf& operator=(const GzipOutputBuf&) = delete;

    // Creates or empties `path`; false when it cannot be opened.
    bool Open(const std::string& path);
    // Compresses what is buffered, writes the gzip trailer and closes the
    // file; false when this or any earlier write failed.
    bool Close();

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool DeflatePending(bool last);

    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, FileCloser> file_;
    std::unique_ptr<isal_zstream> stream_;
    std::vector<unsigned char> levelBuffer_;
    std::vector<char> input_;
    std::vector<unsigned char> output_;
    bool failed_ = false;
};
