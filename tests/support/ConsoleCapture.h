#pragma once
// Capturing what the console and the stop reporting write, with the order
// of writes across streams.

#include <cstdio>
#include <ios>
#include <ostream>
#include <streambuf>
#include <string>

// Points a standard stream at another buffer while in scope.
class StreamRedirect {
public:
    StreamRedirect(std::ios& stream, std::streambuf* buffer) : stream_(stream), saved_(stream.rdbuf(buffer)) {}
    ~StreamRedirect() { stream_.rdbuf(saved_); }
    StreamRedirect(const StreamRedirect&) = delete;
    StreamRedirect& operator=(const StreamRedirect&) = delete;

private:
    std::ios& stream_;
    std::streambuf* saved_;
};

// One log file shared by several streams, marking each change of writer
// with its tag ("<console>...<stream>..."), so the order of writes across
// streams can be checked. Written through C stdio, which std::exit
// flushes: the log survives a process that ends.
class WriteJournal {
public:
    explicit WriteJournal(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {}
    ~WriteJournal();
    WriteJournal(const WriteJournal&) = delete;
    WriteJournal& operator=(const WriteJournal&) = delete;
    void Append(const std::string& tag, const char* text, std::size_t size);

private:
    std::FILE* file_;
    std::string lastTag_;
};

class JournalBuffer : public std::streambuf {
public:
    JournalBuffer(WriteJournal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize size) override;

private:
    WriteJournal& journal_;
    std::string tag_;
};
