#pragma once
// The build's temporary files, in a work folder or the current directory. Whatever was written is deleted when
// the build ends, however it ends, in the order the build fixes; a deletion that fails is
// ignored (the build's result does not depend on it). A file of one of the names that the
// build did not write is never overwritten nor deleted: claim() stops the build before it
// begins. The names are claimed by creating them exclusively, so two builds that share a
// folder never both go ahead: the second is refused as if the first's files were a user's.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bv3::qdfbuild {

class BuildTemporaries {
public:
    // deletionOrder lists every name write() may be given, in the order they are deleted. The
    // files stand in folder, or in the current directory when folder is empty.
    BuildTemporaries(std::filesystem::path folder, std::vector<std::string> deletionOrder);
    ~BuildTemporaries();
    BuildTemporaries(const BuildTemporaries&) = delete;
    BuildTemporaries& operator=(const BuildTemporaries&) = delete;

    // Creates every name, empty, in the deletion order, each only if nothing has that name
    // (atomically: a file, a folder or a link of the name, even one made a moment ago by
    // another build, is never taken over). Throws QdfBuildError naming the first name that
    // already exists, or the one that cannot be created and the reason; the names claimed
    // until then are deleted again.
    void claim();
    // Writes the file whole (through a temporary beside it) over its claimed name. Throws
    // QdfBuildError naming the file and the reason; the claimed file is then still deleted
    // at the end.
    void write(const std::string& name, std::span<const std::uint8_t> bytes);
    void write(const std::string& name, std::string_view text);

    // Deletes every written file in the deletion order; later calls do nothing.
    void deleteAll() noexcept;

    // Where the file of a name stands: its path in the folder, or the bare name.
    std::string pathOf(const std::string& name) const;

private:
    std::string folderText() const;

    std::filesystem::path folder_;
    std::vector<std::string> deletionOrder_;
    std::vector<std::string> written_;
};

}  // namespace bv3::qdfbuild
