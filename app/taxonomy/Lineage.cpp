#include "app/taxonomy/Lineage.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view WithoutMarker(std::string_view title)
{
    if (!title.empty() && title.front() == '>') title.remove_prefix(1);
    return title;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string_view SequenceIdOf(std::string_view title)
{
    title = WithoutMarker(title);
    return title.substr(0, title.find_first_of(" \t"));
}

std::string_view TitleLineageOf(std::string_view title)
{
    title = WithoutMarker(title);
    const std::size_t lastTab = title.rfind('\t');
    if (lastTab != std::string_view::npos) return title.substr(lastTab + 1);
    const std::size_t firstBlank = title.find(' ');
    return firstBlank == std::string_view::npos ? std::string_view() : title.substr(firstBlank + 1);
}

void SplitLineage(std::string_view lineage, std::vector<std::string_view>& ranks)
{
    ranks.clear();
    while (!lineage.empty()) {
        const std::size_t end = lineage.find(';');
        const std::string_view rank = Trimmed(lineage.substr(0, end));
        if (!rank.empty()) ranks.push_back(rank);
        if (end == std::string_view::npos) break;
        lineage.remove_prefix(end + 1);
    }
}

std::string_view TaxonAtRank(const std::vector<std::string_view>& ranks, std::size_t rank)
{
    return rank >= 1 && rank <= ranks.size() ? ranks[rank - 1] : UnclassifiedTaxon;
}

void JoinRanks(const std::vector<std::string_view>& ranks, std::string& joined)
{
    joined.clear();
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        if (i > 0) joined += ';';
        joined += ranks[i];
    }
}
