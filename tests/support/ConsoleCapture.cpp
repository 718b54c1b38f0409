/*
 * Writes each stream's output into one shared log, putting a stream's tag in front only when the
 * writer changes, so interleaved writes read back in their real order.
 */
#include "ConsoleCapture.h"

WriteJournal::~WriteJournal()
{
    if (file_ != nullptr) std::fclose(file_);
}

void WriteJournal::Append(const std::string& tag, const char* text, std::size_t size)
{
    if (file_ == nullptr) return;
    // Repeated writes by one writer add no tag: "ab" then "c" from "<console>" log as
    // "<console>abc".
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
