#include "app/taxonomy/Lineage.h"

namespace {

constexpr std::string_view RdpMark = "Lineage=";
constexpr std::string_view RdpRootRank = "rootrank";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

// RDP's field, from its mark to the next tab; empty when the title has none.
// The mark counts only at the start of a field, not inside a name.
std::string_view RdpField(std::string_view title)
{
    for (std::size_t at = title.find(RdpMark); at != std::string_view::npos; at = title.find(RdpMark, at + 1)) {
        if (at > 0 && !IsBlank(title[at - 1])) continue;
        const std::string_view field = title.substr(at);
        return field.substr(0, field.find('\t'));
    }
    return {};
}

// GTDB titles go on after the lineage with `[location=...] [locus_tag=...]`;
// only bracketed `key=value` fields after a blank are cut, so a name such as
// `[Eubacterium] coprostanoligenes group` stays whole.
std::string_view WithoutTrailingFields(std::string_view text)
{
    for (;;) {
        text = Trimmed(text);
        if (text.empty() || text.back() != ']') return text;
        const std::size_t open = text.rfind('[');
        if (open == std::string_view::npos || open == 0 || !IsBlank(text[open - 1])) return text;
        if (text.substr(open).find('=') == std::string_view::npos) return text;
        text = text.substr(0, open);
    }
}

// `Bacteria(100)`, `Firmicutes(97.5)`: the confidence mothur and the RDP
// classifier append to each name.
std::string_view WithoutConfidence(std::string_view rank)
{
    if (rank.size() < 3 || rank.back() != ')') return rank;
    const std::size_t open = rank.rfind('(');
    if (open == std::string_view::npos) return rank;
    const std::string_view number = rank.substr(open + 1, rank.size() - open - 2);
    if (number.empty() || !IsDigit(number.front()) || !IsDigit(number.back())) return rank;
    std::size_t points = 0;
    for (const char c : number) {
        if (c == '.') ++points;
        else if (!IsDigit(c)) return rank;
    }
    return points <= 1 ? Trimmed(rank.substr(0, open)) : rank;
}

// `d__`, `k__`, `p__` ... `s__`: GTDB, Greengenes and QIIME mark each rank
// with its letter.
std::string_view WithoutRankPrefix(std::string_view rank)
{
    if (rank.size() >= 3 && rank[0] >= 'a' && rank[0] <= 'z' && rank[1] == '_' && rank[2] == '_')
        return Trimmed(rank.substr(3));
    return rank;
}

std::string_view TaxonName(std::string_view field)
{
    return WithoutRankPrefix(WithoutConfidence(Trimmed(field)));
}

template <typename Visit>
void ForEachName(std::string_view lineage, Visit&& visit)
{
    while (!lineage.empty()) {
        const std::size_t end = lineage.find(';');
        const std::string_view name = TaxonName(lineage.substr(0, end));
        if (!name.empty()) visit(name);
        if (end == std::string_view::npos) break;
        lineage.remove_prefix(end + 1);
    }
}

// RDP lists `name;rank word` pairs from the root down.
void SplitRdpLineage(std::string_view lineage, std::vector<std::string_view>& ranks)
{
    bool isName = true;
    ForEachName(lineage, [&](std::string_view field) {
        if (isName) ranks.push_back(field);
        else if (field == RdpRootRank && !ranks.empty()) ranks.pop_back();
        isName = !isName;
    });
}

// Collections name the top rank with one word (Bacteria, d__Bacteria,
// k__Bacteria, Bacteria(100)); free text that happens to hold a ';'
// (NCBI's "... partial sequence; plastid. 1204 bp") starts with a phrase.
bool TopRankIsOneWord(std::string_view candidate)
{
    while (!candidate.empty()) {
        const std::size_t end = candidate.find(';');
        const std::string_view rank = Trimmed(candidate.substr(0, end));
        if (!rank.empty()) return rank.find_first_of(" \t") == std::string_view::npos;
        if (end == std::string_view::npos) break;
        candidate.remove_prefix(end + 1);
    }
    return false;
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
    const std::string_view rdp = RdpField(title.substr(SequenceIdOf(title).size()));
    if (!rdp.empty()) return rdp;
    std::string_view candidate;
    const std::size_t lastTab = title.rfind('\t');
    if (lastTab != std::string_view::npos) {
        candidate = title.substr(lastTab + 1);
    } else {
        const std::size_t firstBlank = title.find(' ');
        if (firstBlank != std::string_view::npos) candidate = title.substr(firstBlank + 1);
    }
    candidate = WithoutTrailingFields(candidate);
    const bool lineage = candidate.find(';') != std::string_view::npos && TopRankIsOneWord(candidate);
    return lineage ? candidate : std::string_view();
}

void SplitLineage(std::string_view lineage, std::vector<std::string_view>& ranks)
{
    ranks.clear();
    const std::string_view trimmed = Trimmed(lineage);
    if (trimmed.substr(0, RdpMark.size()) == RdpMark) {
        SplitRdpLineage(trimmed.substr(RdpMark.size()), ranks);
        return;
    }
    ForEachName(lineage, [&ranks](std::string_view name) { ranks.push_back(name); });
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
