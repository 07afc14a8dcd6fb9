// Writes the help file "BJHelp.dat" from its readable source.
//
//   bj_mkhelp <source.txt> <BJHelp.dat>
//
// Source format: a line "@@ #Tag#" starts a topic; every following line up to the next "@@" line
// is one line of the topic (one text record). A line that begins with a blank or a tab continues
// the line before it (joined with one blank), so long paragraphs stay readable in the source; an
// empty line is an empty line of the topic. Lines before the first topic are comments. Empty lines
// at the end of a topic are dropped.
//
// Layout written: record 1 the index range, then one index record per topic in source order, then
// the text records of each topic in the same order. The output is written to a temporary file and
// renamed over the target.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "help/HelpRecord.h"

namespace {

struct Topic {
    std::string tag;
    int sourceLine = 0;
    std::vector<std::string> lines;
};

bool fail(const std::string& where, int line, const std::string& what) {
    std::cerr << where << ":" << line << ": " << what << "\n";
    return false;
}

bool parse(const std::string& path, std::istream& in, std::vector<Topic>& topics) {
    std::string line;
    int lineNo = 0;
    bool ok = true;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (const char c : line) {
            const auto b = static_cast<unsigned char>(c);
            if ((b < 0x20 && c != '\t') || b >= 0x7F) {
                ok = fail(path, lineNo, "only printable ASCII characters are allowed");
                break;
            }
        }
        if (line.rfind("@@", 0) == 0) {
            std::string tag = line.substr(2);
            while (!tag.empty() && (tag.front() == ' ' || tag.front() == '\t')) tag.erase(0, 1);
            while (!tag.empty() && (tag.back() == ' ' || tag.back() == '\t')) tag.pop_back();
            if (tag.size() < 3 || tag.front() != '#' || tag.back() != '#')
                ok = fail(path, lineNo, "a topic tag is a name between two number signs: " + tag);
            for (const Topic& t : topics)
                if (t.tag == tag) ok = fail(path, lineNo, "topic " + tag + " is given twice");
            topics.push_back({tag, lineNo, {}});
            continue;
        }
        if (topics.empty()) continue;  // comments before the first topic
        auto& lines = topics.back().lines;
        const bool continues = !line.empty() && (line.front() == ' ' || line.front() == '\t');
        if (continues) {
            std::size_t i = line.find_first_not_of(" \t");
            if (i == std::string::npos) {
                lines.emplace_back();  // a line of blanks is an empty line
                continue;
            }
            if (lines.empty() || lines.back().empty()) {
                ok = fail(path, lineNo, "an indented line continues the line before it, which is missing");
                continue;
            }
            lines.back() += ' ';
            lines.back() += line.substr(i);
        } else {
            lines.push_back(line);
        }
        for (const char c : lines.back())
            if (c == '\t') {
                ok = fail(path, lineNo, "a tab inside a line");
                break;
            }
        if (lines.back().size() > bj::help::kTextSize)
            ok = fail(path, lineNo, "line of " + std::to_string(lines.back().size()) + " characters, at most " +
                                        std::to_string(bj::help::kTextSize));
    }
    for (Topic& t : topics) {
        while (!t.lines.empty() && t.lines.back().empty()) t.lines.pop_back();
        if (t.lines.empty()) ok = fail(path, t.sourceLine, "topic " + t.tag + " has no text");
    }
    if (topics.empty()) ok = fail(path, lineNo, "no topics");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bj_mkhelp <source.txt> <BJHelp.dat>\n";
        return 2;
    }
    const std::string source = argv[1];
    const std::filesystem::path target = argv[2];
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << source << ": cannot be read\n";
        return 1;
    }
    std::vector<Topic> topics;
    if (!parse(source, in, topics)) return 1;

    const int topicCount = static_cast<int>(topics.size());
    long total = 1 + topicCount;
    for (const Topic& t : topics) total += static_cast<long>(t.lines.size());
    if (total > 32767) {
        std::cerr << source << ": " << total << " records, more than record numbers reach\n";
        return 1;
    }

    std::string out;
    out += bj::help::encodeRecord("", 2, 1 + topicCount);
    int next = 2 + topicCount;
    for (const Topic& t : topics) {
        const int n = static_cast<int>(t.lines.size());
        out += bj::help::encodeRecord(t.tag, next, next + n - 1);
        next += n;
    }
    for (const Topic& t : topics)
        for (const std::string& l : t.lines) out += bj::help::encodeRecord(l, 0, 0);

    std::filesystem::path temp = target;
    temp += ".tmp";
    {
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        o.write(out.data(), static_cast<std::streamsize>(out.size()));
        o.close();
        if (!o) {
            std::cerr << temp.string() << ": cannot be written\n";
            std::filesystem::remove(temp);
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::cerr << target.string() << ": " << ec.message() << "\n";
        std::filesystem::remove(temp);
        return 1;
    }
    return 0;
}
