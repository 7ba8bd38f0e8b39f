/*
 * Feeds small tar.gz archives to install_java_archive, with a runtime already in place, and checks
 * that the old folder is replaced as a whole or left as it was. The Java executable is a shell
 * script, so each test decides what the version check gets to see: the text, the stream and the
 * exit code.
 */
#include "installer/standard/java_archive.hpp"

#include "helpers/tar_archive.hpp"
#include "helpers/temp_folder.hpp"

namespace corvela::installer {
namespace {

using testing::ElementsAre;

ArchiveEntry java_that(const std::string& script, mode_t permissions = 0755) {
    return {"jre/Contents/Home/bin/java", "#!/bin/sh\n" + script + "\n", AE_IFREG, permissions};
}

// The version goes to stderr, where `java -version` prints it. The same line on stdout is refused
// below.
const ArchiveEntry JAVA_21 = java_that(R"(echo 'openjdk version "21.0.5"' >&2)");

class JavaArchive : public testing::Test {
protected:
    JavaArchive() { root.write("java/temurin-21/old", "the previous runtime"); }

    Result<> install(const std::vector<ArchiveEntry>& entries) const {
        return install_java_archive(root.write("archive", tar_gz(entries)), "CHECKSUM", root / "java");
    }

    TempFolder root;
};

TEST_F(JavaArchive, ReplacesThePreviousRuntimeAndFollowsNoLinkWithItsChecksum) {
    // The archive brings a link where the checksum file belongs. Writing through it would replace
    // the content of bin/java with CHECKSUM.
    ASSERT_THAT(install({JAVA_21, link_entry("jre/.corvela-sha256", "Contents/Home/bin/java")}), Succeeds());
    EXPECT_THAT(list_folder(root / "java"), Gives(ElementsAre("temurin-21")));
    EXPECT_THAT(list_folder(root / "java/temurin-21"), Gives(ElementsAre(".corvela-sha256", "Contents")));
    EXPECT_EQ(root.read("java/temurin-21/.corvela-sha256"), "CHECKSUM");
    EXPECT_EQ(root.read("java/temurin-21/Contents/Home/bin/java"), JAVA_21.content);
}

TEST_F(JavaArchive, KeepsThePreviousRuntimeWhenTheNewOneIsRefused) {
    // From jre/Contents/MacOS, `../../..` climbs past `jre` itself. In the case with
    // `jre/link/file` the order of the entries matters: the link is there first, so the file would
    // be written through it.
    const std::vector<std::pair<std::vector<ArchiveEntry>, std::string>> cases{
        {{JAVA_21, {"../file"}}, "Nebezpečná cesta archivu"},
        {{JAVA_21, link_entry("jre/link", "")}, "Chybí cíl odkazu"},
        {{JAVA_21, link_entry("jre/Contents/MacOS/link", "../../..")}, "Nebezpečný odkaz archivu Javy"},
        {{JAVA_21, {"jre/pipe", "", AE_IFIFO}}, "Nepodporovaný typ v archivu Javy"},
        {{JAVA_21, link_entry("jre/link", "Contents"), {"jre/link/file"}}, "Archiv se pokusil opustit složku"},
        {{}, "Prázdný archiv"},
        {{JAVA_21, {"second/file"}}, "Neočekávaná struktura Javy"},
        {{{"file"}}, "Neočekávaná struktura Javy"},
        {{link_entry("jre", ".")}, "Neočekávaná struktura Javy"},
        {{{"jre/file"}}, "Java executable nenalezen"},
        {{java_that("", 0644)}, "Java nemá spouštěcí oprávnění"},
        {{java_that(R"(echo 'openjdk version "17.0.21.1"' >&2)")}, "Java 21 se nepodařila ověřit"},
        {{java_that(R"(echo 'openjdk version "21.0.5"')")}, "Java 21 se nepodařila ověřit"},
        {{java_that(R"(echo 'openjdk version "21.0.5"' >&2; exit 1)")}, "Java 21 se nepodařila ověřit"},
    };
    for (const auto& [entries, message] : cases) {
        SCOPED_TRACE(message);
        // The cases share one root, so anything that a refused archive left behind would also show
        // here.
        EXPECT_THAT(install(entries), FailsWith(message));
        EXPECT_THAT(list_folder(root / "java"), Gives(ElementsAre("temurin-21")));
        EXPECT_THAT(list_folder(root / "java/temurin-21"), Gives(ElementsAre("old")));
    }
}

}  // namespace
}  // namespace corvela::installer
