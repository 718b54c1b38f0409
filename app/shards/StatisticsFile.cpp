/*
 * Turns one shard's header, statistics and optional taxon counts into a single JSON line, and
 * reads such a line back for a merge. Writing nests the figures in sections, flattening each
 * histogram into length-count pairs and each taxon T-RF list into triples. Reading parses the
 * whole stream and checks format and version. It then reads the header, whose primer and enzyme
 * lists fix how long every later array must be, then the counts and taxa, and hands the result to
 * CheckStatistics. Every failure leaves as a RunError naming the file.
 */
#include "app/shards/StatisticsFile.h"

#include "app/shards/StatisticsChecks.h"

#include "util/RunError.h"

#include <nlohmann/json.hpp>

#include <iterator>
#include <limits>
#include <stdexcept>

// Written in insertion order: the format and version lead the file, the
// settings follow the run's table. Read into nlohmann's plain document,
// which parses about 1.6 times faster (0.09 s against 0.14 s for a W6
// shard's 6.7 MB file); the reader looks settings up by name.
using json = nlohmann::ordered_json;
using Json = nlohmann::json;

namespace {

// ---- writing ----

json Entries(const std::vector<PatternEntry>& items)
{
    // Each item keeps its name and its pattern; ReadItemList reads both back by key.
    json list = json::array();
    for (const PatternEntry& item : items) list.push_back({{"name", item.Name}, {"pattern", item.Pattern}});
    return list;
}

json Inputs(const std::vector<InputFileRecords>& files)
{
    // The reader holds records, valid and invalid to 32 bits each.
    json list = json::array();
    for (const InputFileRecords& file : files)
        list.push_back({{"name", file.name},
                        {"opened", file.opened},
                        {"records", file.records},
                        {"valid", file.valid},
                        {"invalid", file.invalid}});
    return list;
}

json Lengths(const LengthHisto& histo)
{
    // A histogram becomes one flat array of alternating length and count: 5 amplicons of 150 bp
    // and 2 of 300 bp give [150, 5, 300, 2]. ReadLengths refuses the pairs unless their lengths
    // strictly ascend.
    json flat = json::array();
    histo.ForEachCount([&](std::uint32_t length, std::uint32_t count) {
        flat.push_back(length);
        flat.push_back(count);
    });
    return flat;
}

json LengthLists(const std::vector<LengthHisto>& histos)
{
    json lists = json::array();
    for (const LengthHisto& histo : histos) lists.push_back(Lengths(histo));
    return lists;
}

json TaxonLengths(const std::vector<std::vector<TaxonLengthCount>>& byCombination)
{
    json lists = json::array();
    for (const std::vector<TaxonLengthCount>& entries : byCombination) {
        // One flat array per combination, of (length, taxon id, sequences) triples; the taxon id
        // indexes the names list.
        json flat = json::array();
        for (const TaxonLengthCount& entry : entries) {
            flat.push_back(entry.Length);
            flat.push_back(entry.Taxon);
            flat.push_back(entry.Sequences);
        }
        lists.push_back(std::move(flat));
    }
    return lists;
}

json Taxa(const TaxonCounts& taxa)
{
    // Forward T-RFs go under forward_trfs and reverse ones under reverse_trfs, as index 0 and 1 of
    // Fragments, which ReadTaxa fills back in the same order.
    return {{"names", taxa.Names},
            {"sequences", taxa.Sequences},
            {"pair_matched", taxa.PairMatched},
            {"forward_trfs", TaxonLengths(taxa.Fragments[0])},
            {"reverse_trfs", TaxonLengths(taxa.Fragments[1])}};
}

// ---- reading ----

// A file whose JSON is sound but whose figures do not fit together.
class Damage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// nlohmann's messages start with their own code ("[json.exception...] ").
std::string WithoutCode(const std::string& message)
{
    // Cuts the leading bracketed code: the last "] " at or before the character after the first
    // space closes it, so "[a.b] key not found" becomes "key not found". A message that does not
    // start with '[' is kept whole.
    const std::size_t end = message.rfind("] ", message.find(' ') + 1);
    return message[0] == '[' && end != std::string::npos ? message.substr(end + 2) : message;
}

[[noreturn]] void Refuse(const std::string& fileName, const std::string& reason)
{
    // The reason completes the sentence after the quoted file name, so it must bring its own final
    // full stop.
    throw RunError("ERROR: Statistics file \"" + fileName + "\" " + reason);
}

// A damaged file must not pass for small counts: every number is checked
// to be a count before it is used.
std::uint64_t Count(const Json& value, std::uint64_t limit = std::numeric_limits<std::uint32_t>::max())
{
    // Only an unsigned integer passes: negative numbers, fractions, strings and null are refused,
    // as is any value above limit. The default caps at 32 bits, and Count32 relies on that cap.
    // The two document-wide counters pass the full 64-bit range instead.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > limit)
        throw Damage("a count is not a whole number from 0 to " + std::to_string(limit));
    return value.get<std::uint64_t>();
}

std::uint32_t Count32(const Json& value) { return static_cast<std::uint32_t>(Count(value)); }

const Json& SizedArray(const Json& value, std::size_t size, const char* what)
{
    // The size comes from the item lists: with 2 forward primers, 3 reverse primers and 4 enzymes,
    // pair arrays hold 6 entries and combination arrays 24. A shorter or longer array is refused,
    // never padded or cut.
    if (!value.is_array() || value.size() != size)
        throw Damage(std::string(what) + " does not hold " + std::to_string(size) +
                                                 " entries, one per item of the file's lists");
    return value;
}

std::vector<std::uint32_t> Counts(const Json& value, std::size_t size, const char* what)
{
    std::vector<std::uint32_t> counts;
    counts.reserve(size);
    for (const Json& item : SizedArray(value, size, what)) counts.push_back(Count32(item));
    return counts;
}

std::vector<PatternEntry> ReadItemList(const Json& list)
{
    // A missing name or pattern, or one that is not a string, throws a JSON exception that
    // ReadStatistics reports as damage.
    if (!list.is_array()) throw Damage("a primer or enzyme list is not a list");
    std::vector<PatternEntry> items;
    for (const Json& item : list)
        items.push_back({item.at("name").get<std::string>(), item.at("pattern").get<std::string>()});
    return items;
}

StatisticsHeader ReadHeader(const Json& document)
{
    StatisticsHeader header;
    const Json& primers = document.at("primers");
    header.Items.Forward = ReadItemList(primers.at("forward"));
    header.Items.Reverse = ReadItemList(primers.at("reverse"));
    header.Items.Enzymes = ReadItemList(primers.at("enzymes"));
    // Each setting's value must be a JSON string, or get throws.
    for (const auto& [name, value] : document.at("settings").items())
        header.Settings.emplace_back(name, value.get<std::string>());
    for (const Json& file : document.at("inputs")) {
        InputFileRecords records;
        records.name = file.at("name").get<std::string>();
        records.opened = file.at("opened").get<bool>();
        records.records = Count32(file.at("records"));
        records.valid = Count32(file.at("valid"));
        records.invalid = Count32(file.at("invalid"));
        header.Files.push_back(std::move(records));
    }
    // Unlike the per-file counts, this counter may use the whole 64-bit range.
    header.MissingTaxonomyIds = Count(document.at("counters").at("missing_taxonomy_ids"), ~std::uint64_t{0});
    return header;
}

LengthHisto ReadLengths(const Json& flat)
{
    // An odd number of entries would leave a length without its count.
    if (!flat.is_array() || flat.size() % 2 != 0)
        throw Damage("a histogram is not a list of length and count pairs");
    LengthHisto histo;
    std::uint64_t previous = 0;
    for (std::size_t i = 0; i < flat.size(); i += 2) {
        const std::uint64_t length = Count(flat[i]);
        // From the second pair on, lengths must strictly ascend, so a repeated length is refused
        // as well: [150, 2, 150, 5] fails here. At this point lengths are held only to 32 bits;
        // CheckStatistics later holds them to MaxCountedLength.
        if (i > 0 && length <= previous)
            throw Damage("the lengths of a histogram do not ascend");
        previous = length;
        histo.Add(static_cast<unsigned>(length), Count32(flat[i + 1]));
    }
    return histo;
}

std::vector<LengthHisto> ReadLengthLists(const Json& lists, std::size_t size, const char* what)
{
    std::vector<LengthHisto> histos;
    histos.reserve(size);
    for (const Json& flat : SizedArray(lists, size, what)) histos.push_back(ReadLengths(flat));
    return histos;
}

RunStatistics ReadCounts(const Json& document, const StatisticsItems& items)
{
    // The item lists fix the shape: pairs are forward times reverse primers and combinations are
    // pairs times enzymes, the sizes every array below must match.
    RunStatistics statistics(items.Forward.size(), items.Reverse.size(), items.Enzymes.size());
    const std::size_t pairs = statistics.nF * statistics.nR;
    const std::size_t combinations = pairs * statistics.nE;
    // The number of sequences read may use the full 64-bit range.
    statistics.Sequences = Count(document.at("counters").at("sequences"), ~std::uint64_t{0});
    const Json& pair = document.at("pairs");
    statistics.PairMatches = Counts(pair.at("matches"), pairs, "pairs.matches");
    statistics.AmpliconHistos = ReadLengthLists(pair.at("amplicon_lengths"), pairs, "pairs.amplicon_lengths");
    const Json& combination = document.at("pair_enzymes");
    statistics.PairEnzymeMatches = Counts(combination.at("matches"), combinations, "pair_enzymes.matches");
    statistics.ForwardUncut = Counts(combination.at("forward_uncut"), combinations, "pair_enzymes.forward_uncut");
    statistics.ReverseUncut = Counts(combination.at("reverse_uncut"), combinations, "pair_enzymes.reverse_uncut");
    statistics.ForwardFragmentHistos =
        ReadLengthLists(combination.at("forward_trf_lengths"), combinations, "pair_enzymes.forward_trf_lengths");
    statistics.ReverseFragmentHistos =
        ReadLengthLists(combination.at("reverse_trf_lengths"), combinations, "pair_enzymes.reverse_trf_lengths");
    return statistics;
}

std::vector<TaxonLengthCount> ReadTaxonLengths(const Json& flat, std::size_t taxa)
{
    // Taxon T-RF counts come in threes, so an entry count not divisible by 3 is damage.
    if (!flat.is_array() || flat.size() % 3 != 0)
        throw Damage("taxon T-RF counts are not (length, taxon, sequences) triples");
    std::vector<TaxonLengthCount> entries;
    entries.reserve(flat.size() / 3);
    for (std::size_t i = 0; i < flat.size(); i += 3) {
        TaxonLengthCount entry{Count32(flat[i]), Count32(flat[i + 1]), Count32(flat[i + 2])};
        // The taxon id must index the names just read.
        if (entry.Taxon >= taxa) throw Damage("a taxon id names no taxon");
        // (length, taxon) pairs must strictly ascend, so each length and taxon pair appears once
        // per combination: (200, 3) followed by (200, 1) is refused. LongestOf in the checks takes
        // the last entry as the longest because of this order.
        if (!entries.empty() && std::make_pair(entries.back().Length, entries.back().Taxon) >=
                                    std::make_pair(entry.Length, entry.Taxon))
            throw Damage("taxon T-RF counts are not ordered by length, then taxon");
        entries.push_back(entry);
    }
    return entries;
}

TaxonCounts ReadTaxa(const Json& taxa, const RunStatistics& shape)
{
    TaxonCounts counts;
    counts.Names = taxa.at("names").get<std::vector<std::string>>();
    const std::size_t n = counts.Names.size();
    counts.Sequences = Counts(taxa.at("sequences"), n, "taxa.sequences");
    // One array per pair, each holding one count per taxon.
    for (const Json& matched : SizedArray(taxa.at("pair_matched"), shape.nF * shape.nR, "taxa.pair_matched"))
        counts.PairMatched.push_back(Counts(matched, n, "taxa.pair_matched"));
    const std::size_t combinations = shape.nF * shape.nR * shape.nE;
    const char* names[2] = {"taxa.forward_trfs", "taxa.reverse_trfs"};
    const char* keys[2] = {"forward_trfs", "reverse_trfs"};
    // Index 0 is the forward end and 1 the reverse, as Taxa wrote them; each end holds one list
    // per combination.
    for (std::size_t end = 0; end < 2; ++end)
        for (const Json& flat : SizedArray(taxa.at(keys[end]), combinations, names[end]))
            counts.Fragments[end].push_back(ReadTaxonLengths(flat, n));
    return counts;
}

void CheckFormat(const Json& document, const std::string& fileName)
{
    // These refusals end with their own full stop, unlike the Damage reasons, which ReadStatistics
    // completes.
    if (!document.is_object() || !document.contains("format") || document["format"] != StatisticsFormatName)
        Refuse(fileName, "is not a Quorin statistics file (no \"format\": \"" + std::string(StatisticsFormatName) +
                             "\").");
    if (!document.contains("version")) Refuse(fileName, "is damaged: it holds no format version.");
    const Json& version = document["version"];
    if (!version.is_number_unsigned())
        Refuse(fileName, "is damaged: its format version is not a whole number.");
    // Any version up to this one is accepted; only a newer file is refused.
    if (version.get<std::uint64_t>() > static_cast<std::uint64_t>(StatisticsFormatVersion))
        Refuse(fileName, "has format version " + version.dump() + "; this Quorin reads version " +
                             std::to_string(StatisticsFormatVersion) + " and older. Use a newer Quorin to merge it.");
}

}  // namespace

void WriteStatistics(std::ostream& out, const StatisticsHeader& header, const RunStatistics& statistics,
                     const TaxonCounts& taxa)
{
    // ordered_json keeps the settings in the header's order.
    json settings = json::object();
    for (const auto& [name, value] : header.Settings) settings[name] = value;
    // A null taxa value marks a shard without taxa; ReadStatistics sets CarriesTaxa from exactly
    // that null.
    const json document = {
        {"format", StatisticsFormatName},
        {"version", StatisticsFormatVersion},
        {"primers",
         {{"forward", Entries(header.Items.Forward)},
          {"reverse", Entries(header.Items.Reverse)},
          {"enzymes", Entries(header.Items.Enzymes)}}},
        {"settings", std::move(settings)},
        {"inputs", Inputs(header.Files)},
        {"counters", {{"sequences", statistics.Sequences}, {"missing_taxonomy_ids", header.MissingTaxonomyIds}}},
        {"pairs", {{"matches", statistics.PairMatches}, {"amplicon_lengths", LengthLists(statistics.AmpliconHistos)}}},
        {"pair_enzymes",
         {{"matches", statistics.PairEnzymeMatches},
          {"forward_uncut", statistics.ForwardUncut},
          {"reverse_uncut", statistics.ReverseUncut},
          {"forward_trf_lengths", LengthLists(statistics.ForwardFragmentHistos)},
          {"reverse_trf_lengths", LengthLists(statistics.ReverseFragmentHistos)}}},
        {"taxa", header.CarriesTaxa ? Taxa(taxa) : json(nullptr)},
    };
    // dump without indentation keeps the whole document on one line, which a newline ends.
    out << document.dump() << '\n';
}

ShardStatistics ReadStatistics(std::istream& in, const std::string& fileName)
{
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Parsing without exceptions yields a discarded value on a syntax error or truncated text,
    // which the next line refuses.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) Refuse(fileName, "is damaged: it is not complete JSON.");
    // Called outside the try: its refusals are already RunErrors with their own wording.
    CheckFormat(document, fileName);
    try {
        ShardStatistics shard;
        // Reading order matters: the header's item lists size ReadCounts, and the counts give
        // ReadTaxa its shape.
        shard.Header = ReadHeader(document);
        shard.Statistics = ReadCounts(document, shard.Header.Items);
        const Json& taxa = document.at("taxa");
        // A missing taxa key throws out_of_range and is reported as damage; only an explicit null
        // means the shard has no taxa.
        shard.Header.CarriesTaxa = !taxa.is_null();
        if (shard.Header.CarriesTaxa) shard.Taxa = ReadTaxa(taxa, shard.Statistics);
        // A RunError from the checks passes through, since the handlers below catch only JSON
        // exceptions and Damage.
        CheckStatistics(shard, fileName);
        return shard;
    } catch (const Json::exception& error) {
        Refuse(fileName, "is damaged: " + WithoutCode(error.what()) + ".");
    } catch (const Damage& error) {
        Refuse(fileName, "is damaged: " + std::string(error.what()) + ".");
    }
}
