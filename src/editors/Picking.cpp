/*
 * Runs a file dialog for the editor windows and judges the path it leaves behind. The pattern is
 * put in as the file name beforehand, and since it holds no slash, a cancelled dialog can be told
 * from a chosen path. Opening and saving share splitDialogPath, but only opening checks the
 * extension.
 */
#include "editors/Picking.h"

#include <algorithm>
#include <cctype>

#include "state/Files.h"

namespace bj {

PathName splitDialogPath(const std::string& path) {
    PathName r;
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return r;
    r.hasSlash = true;
    // The search starts after the last slash, so a dot in a folder name does not count:
    // "/a.b/game" has none.
    r.hasDot = path.find('.', slash + 1) != std::string::npos;
    r.baseName = baseNameOf(path);
    return r;
}

Pick pickWithDialog(tk::FileDialog& dialog, const std::string& pattern, const std::string& extension) {
    Pick pick;
    dialog.setFileName(pattern);
    dialog.showOpen();
    const std::string path = dialog.fileName();
    const PathName name = splitDialogPath(path);
    if (!name.hasSlash) return pick;  // cancelled: the pattern came back
    if (name.hasDot) {
        // The test looks at the last three characters of the whole path, so "a.b.str" passes.
        std::string last = path.size() >= 3 ? path.substr(path.size() - 3) : path;
        std::transform(last.begin(), last.end(), last.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // Only the path was put in upper case, so the extension must be passed in upper case or
        // nothing matches.
        if (last != extension) {
            pick.outcome = PickOutcome::Refused;
            return pick;
        }
    }
    pick.outcome = PickOutcome::Accepted;
    pick.baseName = name.baseName;
    pick.path = path;
    return pick;
}

std::optional<std::string> saveDialogBaseName(tk::FileDialog& dialog, const std::string& pattern) {
    dialog.setFileName(pattern);
    dialog.showSave();
    if (dialog.fileName() == pattern) return std::nullopt;
    const PathName name = splitDialogPath(dialog.fileName());
    if (!name.hasSlash) return std::nullopt;
    // This can be empty, as for "/x/.str", and is then still a value and not nothing, so callers
    // have to test for it.
    return name.baseName;
}

}  // namespace bj
