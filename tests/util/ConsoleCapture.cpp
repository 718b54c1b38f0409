/*
 * Records what a stopping call writes by running it in a death-test child that must exit with code
 * 1; the parent then reads back the log file. JournalOfStop tags console and stream writes in one
 * WriteJournal. FileOfStop shows what reached a file stream that already held earlier text.
 */
#include "ConsoleCapture.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <iostream>

WriteJournal::~WriteJournal()
{
    if (file_ != nullptr) std::fclose(file_);
}

void WriteJournal::Append(const std::string& tag, const char* text, std::size_t size)
{
    if (file_ == nullptr) return;
    if (tag != lastTag_) {
        std::fputs(tag.c_str(), file_);
        lastTag_ = tag;
    }
    std::fwrite(text, 1, size, file_);
}

JournalBuffer::int_type JournalBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char one = traits_type::to_char_type(c);
    journal_.Append(tag_, &one, 1);
    return c;
}

std::streamsize JournalBuffer::xsputn(const char* text, std::streamsize size)
{
    journal_.Append(tag_, text, static_cast<std::size_t>(size));
    return size;
}

std::string JournalOfStop(const std::function<void(std::ostream&)>& stop)
{
    TempDir dir("journal");
    const std::string path = dir.File("journal.txt");
    // The empty pattern accepts any standard error. The journal's stdio writes survive the child's
    // exit because exit flushes them.
    EXPECT_EXIT(
        {
            WriteJournal journal(path);
            JournalBuffer console(journal, "<console>");
            JournalBuffer streamBuffer(journal, "<stream>");
            std::ostream stream(&streamBuffer);
            std::cout.rdbuf(&console);
            stop(stream);
        },
        ::testing::ExitedWithCode(1), "");
    return ReadFile(path);
}

std::string FileOfStop(const std::string& earlier, const std::function<void(std::ofstream&)>& stop)
{
    TempDir dir("stopfile");
    const std::string path = dir.File("transcript.txt");
    EXPECT_EXIT(
        {
            std::ofstream file(path);
            file << earlier;
            std::cout.rdbuf(nullptr);
            stop(file);
        },
        ::testing::ExitedWithCode(1), "");
    return ReadFile(path);
}
