/*
 * Checks the table that serves the shell's page and its assets: AssetTable::read takes a pack of
 * entries joined end to end, and `serve` tries a path under several keys before it falls back to
 * /index.html. The packs are built here with the brotli program, which has to be installed.
 */
#include "shell/asset_table.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "helpers/temp_folder.hpp"
#include "support/process.hpp"

namespace corvela::shell {
namespace {

using testing::FieldsAre;
using testing::Optional;

// One entry of a pack: the key and the compressed size on a line each, then that many bytes of
// brotli stream. The size lets the next entry follow without a separator.
std::string entry(std::string_view key, std::string_view content) {
    const TempFolder folder;
    const std::string stream =
        must(run_process({"brotli", {"-c", "--quality=2", "--lgwin=16", folder.write("file", content)}})).output;
    return fmt::format("{}\n{}\n{}", key, stream.size(), stream);
}

TEST(AssetTable, ServesTheFirstKeyThatExistsAndElseThePage) {
    const std::string script(1'000'000, ';');  // unpacks in several pieces
    const std::string pack = entry("/index.html", "page") + entry("/assets/a b.js", script) + entry("/a.css", "") +
                             entry("/help.html", "help") + entry("/help/index.html", "shadowed") +
                             entry("/more/index.html", "more") + entry("/icon.svg", "icon");
    const AssetTable table = must(AssetTable::read(pack));

    // Keys are case-sensitive, /icon is not completed to /icon.svg, and a malformed escape leads
    // to the page instead of a failure.
    for (const auto* path : {"", "/", "/index.html/", "/backgrounds/background.png", "/ICON.svg", "/icon", "/%ff%"})
        EXPECT_THAT(table.serve(path), Optional(FieldsAre("page", "text/html"))) << path;
    EXPECT_THAT(table.serve("/assets/a%20b.js"), Optional(FieldsAre(script, "text/javascript")));
    EXPECT_THAT(table.serve("/a.css"), Optional(FieldsAre("", "text/css")));
    EXPECT_THAT(table.serve("/icon.svg/"), Optional(FieldsAre("icon", "image/svg+xml")));
    // Both /help.html and /help/index.html fit, and the one ending in .html is tried first.
    EXPECT_THAT(table.serve("/help"), Optional(FieldsAre("help", "text/html")));
    EXPECT_THAT(table.serve("/more/"), Optional(FieldsAre("more", "text/html")));
}

TEST(AssetTable, FailsWithoutAPageAndRefusesAPackThatIsCutShort) {
    const std::string pack = entry("/icon.svg", "icon");
    // Such a pack can be read, but leaves nothing to fall back on.
    EXPECT_FALSE(must(AssetTable::read(pack)).serve("/"));
    EXPECT_FALSE(AssetTable::read(std::string_view{pack}.substr(0, pack.size() - 1)));
}

}  // namespace
}  // namespace corvela::shell
