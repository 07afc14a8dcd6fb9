// Checks the include lines of src/ and app/ against the layering table (layers.txt): a folder may
// include headers of its own folder and of the folders its table line names, and no others.
//   check_layering <layers.txt> <root holding src/ and app/>
// Prints every include that breaks the layering and exits 1 when there is one.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Table = std::map<std::string, std::set<std::string>>;

std::optional<Table> readTable(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    Table table;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) return std::nullopt;
        auto& deps = table[line.substr(0, colon)];
        std::istringstream words(line.substr(colon + 1));
        for (std::string w; words >> w;) deps.insert(w);
    }
    return table;
}

// The listed folder that holds a path relative to the include root ("toolkit/qt/QtBackend.h" is
// in toolkit/qt, "toolkit/toolkit.h" in toolkit): the longest listed prefix of its folders.
std::optional<std::string> folderOf(const Table& table, const fs::path& relative) {
    std::optional<std::string> found;
    fs::path prefix;
    for (auto it = relative.begin(); it != relative.end() && std::next(it) != relative.end(); ++it) {
        prefix /= *it;
        if (table.count(prefix.generic_string())) found = prefix.generic_string();
    }
    return found;
}

bool isSource(const fs::path& p) {
    static const std::set<std::string> kinds{".h", ".hpp", ".cpp", ".cc", ".cxx", ".inl"};
    return kinds.count(p.extension().string()) > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: check_layering <layers.txt> <root>\n";
        return 2;
    }
    const auto table = readTable(argv[1]);
    if (!table || table->empty()) {
        std::cerr << "cannot read the layering table " << argv[1] << '\n';
        return 2;
    }
    const fs::path root = fs::weakly_canonical(argv[2]);
    const fs::path src = root / "src";

    std::vector<fs::path> files;
    for (const char* top : {"src", "app"})
        if (fs::is_directory(root / top))
            for (const auto& e : fs::recursive_directory_iterator(root / top))
                if (e.is_regular_file() && isSource(e.path())) files.push_back(e.path());
    std::sort(files.begin(), files.end());

    static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    int broken = 0, checked = 0;
    for (const fs::path& file : files) {
        const fs::path rel = fs::relative(file, root);
        const bool inApp = *rel.begin() == "app";
        const auto own = inApp ? std::optional<std::string>("app") : folderOf(*table, fs::relative(file, src));
        if (!own) {
            std::cout << rel.generic_string() << ": its folder is not in the layering table\n";
            ++broken;
            continue;
        }
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, kInclude)) continue;
            const std::string name = m[1];
            fs::path target(name);
            if (name.rfind("./", 0) == 0 || name.rfind("../", 0) == 0)
                target = fs::relative(fs::weakly_canonical(file.parent_path() / target), src);
            const auto folder = folderOf(*table, target);
            if (!folder || *target.begin() == "..") continue;  // a system, Qt or same-folder header
            ++checked;
            if (*folder == *own || table->at(*own).count(*folder)) continue;
            std::cout << rel.generic_string() << ':' << number << ": " << *own << " includes \"" << name
                      << "\" of " << *folder << ", which it may not use\n";
            ++broken;
        }
    }
    if (broken) {
        std::cout << broken << (broken == 1 ? " include breaks" : " includes break") << " the layering\n";
        return 1;
    }
    std::cout << checked << " includes of " << files.size() << " files keep the layering\n";
    return 0;
}
