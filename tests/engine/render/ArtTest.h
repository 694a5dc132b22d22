#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/PictureCatalogue.h"
#include "support/EngineTest.h"

namespace keld {

/// A folder of SVGs and the real art build over it.
class ArtFolder {
public:
    void Write(const std::string& file, const std::string& text) const {
        const std::filesystem::path path = Path("svg/" + file);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    /// What the build complained of; empty exactly when it succeeded.
    std::string Build() const {
        const std::string tool = std::filesystem::read_symlink("/proc/self/exe").replace_filename("keldrimstow-art");
        const std::string command = fmt::format(
            "cd '{}' && KELD_ART_CACHE= ASAN_OPTIONS=detect_leaks=0 '{}' build svg out cache 2>log", Path(""), tool);
        return std::system(command.c_str()) == 0 ? "" : "failed: " + ReadWholeFile(Path("log")).value_or("");
    }

    std::string Path(const std::string& name) const { return mFolder.Path() + "/" + name; }

private:
    TemporaryFolder mFolder;
};

/// Adds a few plain pictures under "Test/Shapes/", and big ones under "Test/Big/", to the catalogue.
class ArtTest : public EngineTest {
protected:
    static void SetUpTestSuite() {
        static const ArtFolder folder;
        if (Picture::Find("Test/Shapes/Red.png")) return;
        folder.Write("Test/_defs.svg",
                     R"(<svg><class name="paint" fill="{fill}"/><rect id="square" width="80" height="80"/></svg>)");
        folder.Write("Test/Shapes/Sheet.svg", R"(<svg viewBox="0 0 80 80">
            <variant colour="Red" fill="#f00"/><variant colour="Blue" fill="#00f"/>
            <picture name="{colour}"><use href="#square" class="paint"/></picture>
            <picture name="Disc"><circle cx="40" cy="40" r="30" fill="#fff"/></picture>
            <picture name="Flag" viewBox="-20 -80 160 80" data-pivot="20 0" data-scale="2">
                <rect x="-20" y="-80" width="160" height="80" fill="#00f"/>
                <rect x="-20" y="-80" width="80" height="40" fill="#f00"/>
            </picture>
            <picture name="Frame" data-slice="20 10 20 30">
                <use href="#square" fill="#f00"/><rect x="20" y="10" width="40" height="40" fill="#00f"/>
            </picture></svg>)");
        folder.Write("Test/Big/Green.svg",
                     R"(<svg viewBox="0 0 800 800"><rect width="800" height="800" fill="#0f0"/></svg>)");
        // Clear above its middle and at its sides, with soft and see-through edges where it is cut.
        folder.Write("Test/Big/Hill.svg", R"(<svg viewBox="0 0 800 800">
            <ellipse cx="380" cy="700" rx="300" ry="260" fill="#2a6"/>
            <circle cx="250" cy="560" r="70" fill="#fd3" fill-opacity="0.6"/>
            <rect x="520" y="620" width="120" height="180" fill="#c33"/></svg>)");
        ASSERT_EQ(folder.Build(), "");
        ASSERT_TRUE(PictureCatalogue::Instance().AddFolder(folder.Path("out")));
    }
};

}  // namespace keld
