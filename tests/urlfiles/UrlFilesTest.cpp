// The process-wide named-URL lists over real files in a scratch folder:
// reading, registering, saving under a lock with what another process
// wrote meanwhile, and what happens when the folder or the file is bad.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "host/links/AppDataDir.h"
#include "platform/services/CParamEngineer.h"
#include "host/services/ContentServices.h"
#include "tests/support/ZelattrRun.h"
#include "toolkit/ModalDriver.h"
#include "toolkit/ScriptedUser.h"
#include "urlfiles/UrlFiles.h"

namespace fs = std::filesystem;
using namespace Zelopp;
using zeltest::readAll;

namespace {

void writeFile(const fs::path& path, const std::string& bytes) {
    // Parent folders are created first. Binary mode keeps the CRLF line ends byte for byte.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string userFile(const std::string& body) {
    // This produces the same frame the writer emits for a user file, so whole-file comparisons
    // with readAll are exact.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<norvi-corvane-page-editor-user-defined-url-file "
           "version=\"1.0\">\r\n" +
           body + "</norvi-corvane-page-editor-user-defined-url-file>\r\n";
}

/// What is at path: whether something is, its size and time (to tell a
/// file written meanwhile from one that was there before).
struct Stamp {
    bool exists = false;
    off_t size = 0;
    timespec time{};
    bool operator==(const Stamp& o) const {
        // The modification time is compared down to the nanosecond, so a rewrite of the same size
        // still shows up as a change.
        return exists == o.exists && size == o.size && time.tv_sec == o.time.tv_sec && time.tv_nsec == o.time.tv_nsec;
    }
};
Stamp stampOf(const fs::path& path) {
    struct stat st {};
    // lstat stamps a link itself, not its target. A missing path yields the default Stamp, so two
    // absent paths compare equal.
    if (::lstat(path.c_str(), &st) != 0)
        return {};
    return {true, st.st_size, st.st_mtim};
}

/// Sets (or with nullopt removes) an environment variable while it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string before setenv or unsetenv runs, because those
        // calls may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    // On destruction the previous value is restored, or the variable is removed if it was not set
    // before.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::vector<std::wstring> names(const std::vector<UrlEntry>& list) {
    std::vector<std::wstring> out;
    for (const UrlEntry& e : list)
        out.push_back(e.name);
    return out;
}

// Each test gets a scratch folder with an install tree, install/etc, which ZELATTR_DATA_DIR points
// at, and a data folder set as the application data directory. The data folder is not created
// here.
class UrlFilesStore : public ::testing::Test {
protected:
    void SetUp() override {
        dir = zeltest::scratchFolder("urlfiles");
        install = dir / "install";
        data = dir / "data";
        fs::create_directories(install / "etc");
        ::setenv("ZELATTR_DATA_DIR", install.c_str(), 1);
        host::setApplicationDataDirectory(data);
        releaseUrlFiles();
        takeUrlFileProblems();
    }
    void TearDown() override {
        releaseUrlFiles();
        takeUrlFileProblems();
        host::setApplicationDataDirectory({});
        ::unsetenv("ZELATTR_DATA_DIR");
        ::chmod(data.c_str(), 0755);
        fs::remove_all(dir);
    }
    /// Registers with a scripted user that records the message boxes.
    bool registerAs(const std::wstring& name, const std::wstring& url) {
        // Any message boxes shown during registration go to the fixture's user, and they
        // accumulate across calls within a test.
        zel::ModalDriverScope scope(&user);
        return registerUserUrl(name, url);
    }
    std::vector<UrlFileProblem::Kind> problemKinds() {
        std::vector<UrlFileProblem::Kind> out;
        // Taking the problems empties the list, so each call sees only what was reported since the
        // previous take.
        for (const UrlFileProblem& p : takeUrlFileProblems())
            out.push_back(p.kind);
        return out;
    }

    host::ContentServices services;  // the host's places
    zel::ScriptedUser user;
    fs::path dir, install, data;
};

TEST_F(UrlFilesStore, NoFilesGiveEmptyListsAndTheFirstRegistrationCreatesTheUserFile) {
    ensureUrlFilesLoaded();
    EXPECT_TRUE(urlFiles().predefinedUrls.empty());
    EXPECT_TRUE(urlFiles().userUrls.empty());
    EXPECT_TRUE(registerAs(L"top", L"index.html"));
    // The first registration creates data/uurl.xml in the writer's exact layout, even though no
    // folder or file existed before.
    EXPECT_EQ(readAll(data / "uurl.xml"), userFile("<url name=\"top\" prefix=\"index.html\" />\r\n"));
    EXPECT_TRUE(problemKinds().empty());
}

TEST_F(UrlFilesStore, TheInstallationsUserFileIsReadWhenTheUserHasNoneAndNeverWritten) {
    std::string seed = userFile("<url name=\"seed\" prefix=\"seed.html\" />\r\n");
    // The installation has a user file but the data folder has none. The seed is read as the user
    // list, and the write after registering goes to data, leaving the install copy untouched.
    writeFile(install / "etc" / "uurl.xml", seed);
    writeFile(install / "etc" / "purl.xml", userFile("<url name=\"pre\" prefix=\"pre.jsp\" />\r\n"));
    ensureUrlFilesLoaded();
    EXPECT_EQ(names(urlFiles().predefinedUrls), std::vector<std::wstring>{L"pre"});
    EXPECT_TRUE(registerAs(L"mine", L"mine.html"));
    EXPECT_EQ(readAll(install / "etc" / "uurl.xml"), seed);
    EXPECT_EQ(readAll(data / "uurl.xml"),
              userFile("<url name=\"seed\" prefix=\"seed.html\" />\r\n<url name=\"mine\" prefix=\"mine.html\" />\r\n"));
}

TEST_F(UrlFilesStore, DuplicateRegistrationsAreRefusedWithTheExistingEntry) {
    writeFile(data / "uurl.xml", userFile("<url name=\"top\" prefix=\"index.html\" />\r\n<url prefix=\"bare.html\" />\r\n"));
    std::string before = readAll(data / "uurl.xml");
    struct Case {
        std::wstring name, url;
        bool registered;
    };
    // After the cases the list is top, bare.html's unnamed entry, the unnamed index.html entry,
    // and Top, which is the order the final check expects.
    const Case cases[] = {
        {L"top", L"other.html", false},   // the name is taken, whatever the URL
        {L"", L"bare.html", false},       // unnamed and the same URL
        {L"", L"index.html", true},       // unnamed: only an unnamed entry counts
        {L"Top", L"index.html", true},    // names compare exactly
    };
    for (const Case& c : cases) {
        size_t boxes = user.messageBoxes().size();
        EXPECT_EQ(registerAs(c.name, c.url), c.registered) << CString(c.name).toUtf8();
        // Each refusal shows exactly one message box, and an accepted registration shows none.
        EXPECT_EQ(user.messageBoxes().size(), boxes + (c.registered ? 0 : 1));
    }
    ASSERT_FALSE(user.messageBoxes().empty());
    // The first box belongs to the refusal of "top", and it quotes both the name and the existing
    // URL.
    CString first = user.messageBoxes().front().text;
    EXPECT_NE(first.Find(L"top"), -1);
    EXPECT_NE(first.Find(L"index.html"), -1);
    EXPECT_EQ(names(urlFiles().userUrls), (std::vector<std::wstring>{L"top", L"", L"", L"Top"}));
    EXPECT_NE(readAll(data / "uurl.xml"), before);
}

TEST_F(UrlFilesStore, WhatAnotherProcessWroteMeanwhileIsKept) {
    writeFile(data / "uurl.xml", userFile("<url name=\"a\" prefix=\"a.html\" />\r\n<url name=\"b\" prefix=\"b.html\" />\r\n"));
    ensureUrlFilesLoaded();
    // Another process adds c and removes b while this one holds the lists.
    writeFile(data / "uurl.xml", userFile("<url name=\"a\" prefix=\"a.html\" />\r\n<url name=\"c\" prefix=\"c.html\" />\r\n"));
    // The new entry comes after what was registered before it.
    EXPECT_TRUE(registerAs(L"d", L"d.html"));
    // The save merges with the file as it is now: b, which the other process removed, stays gone,
    // and c, which it added, is kept. d is appended after them.
    EXPECT_EQ(names(urlFiles().userUrls), (std::vector<std::wstring>{L"a", L"c", L"d"}));
    EXPECT_EQ(readAll(data / "uurl.xml"),
              userFile("<url name=\"a\" prefix=\"a.html\" />\r\n<url name=\"c\" prefix=\"c.html\" />\r\n"
                       "<url name=\"d\" prefix=\"d.html\" />\r\n"));
}

TEST_F(UrlFilesStore, ReplacingTheListMergesToo) {
    writeFile(data / "uurl.xml", userFile("<url name=\"a\" prefix=\"a.html\" />\r\n<url name=\"b\" prefix=\"b.html\" />\r\n"));
    ensureUrlFilesLoaded();
    writeFile(data / "uurl.xml", userFile("<url name=\"a\" prefix=\"a.html\" />\r\n<url name=\"b\" prefix=\"b.html\" />\r\n"
                                          "<url name=\"c\" prefix=\"c.html\" />\r\n"));
    // This process deletes a and renames b.
    replaceUserUrls({{L"b2", L"b.html", {}}});
    EXPECT_TRUE(saveUrlFiles());
    EXPECT_EQ(names(urlFiles().userUrls), (std::vector<std::wstring>{L"b2", L"c"}));
}

TEST_F(UrlFilesStore, AReadOnlyFolderFailsTheWriteAndKeepsTheChangeForTheNextTry) {
    writeFile(data / "uurl.xml", userFile("<url name=\"a\" prefix=\"a.html\" />\r\n"));
    std::string before = readAll(data / "uurl.xml");
    ::chmod(data.c_str(), 0555);
    // Who writes into read-only folders (root) is given a folder no one can make.
    bool root = ::access(data.c_str(), W_OK) == 0;
    if (root)
        host::setApplicationDataDirectory("/proc/zelattr-no-such-folder/data");
    EXPECT_TRUE(registerAs(L"b", L"b.html"));  // registered in memory...
    std::vector<UrlFileProblem> problems = takeUrlFileProblems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, UrlFileProblem::WriteFailed);
    EXPECT_FALSE(problems[0].detail.empty());
    // The registration stays in memory and the list stays dirty. The failed write reports its
    // path, and the user's message box quotes that path.
    EXPECT_TRUE(urlFiles().userDirty);          // ...still to be written
    ASSERT_EQ(user.messageBoxes().size(), 1u);  // and the user was told
    EXPECT_NE(user.messageBoxes()[0].text.Find(CString::fromUtf8(problems[0].path)), -1);
    EXPECT_EQ(readAll(data / "uurl.xml"), before);
    EXPECT_EQ(fs::directory_iterator(data)->path().filename(), "uurl.xml");  // no temporary left
    ::chmod(data.c_str(), 0755);
    host::setApplicationDataDirectory(data);
    // With write access restored, releasing writes the pending list, and the result holds both the
    // old entry and the new one.
    EXPECT_TRUE(releaseUrlFiles());
    std::string after = readAll(data / "uurl.xml");
    EXPECT_NE(after.find("name=\"a\""), std::string::npos);
    EXPECT_NE(after.find("name=\"b\""), std::string::npos);
}

TEST_F(UrlFilesStore, ADamagedUserFileIsCopiedAsideBeforeItIsRewritten) {
    std::string damaged = userFile("<url name=\"a\" prefix=\"a.html\" />\r\n<url name=\"broken\" />\r\n");
    // Removing the last 20 bytes cuts into the root's 52-byte closing line, so the file ends
    // unclosed. The "broken" entry has no prefix and is skipped, so only a loads.
    damaged = damaged.substr(0, damaged.size() - 20);
    writeFile(data / "uurl.xml", damaged);
    ensureUrlFilesLoaded();
    EXPECT_EQ(names(urlFiles().userUrls), std::vector<std::wstring>{L"a"});
    EXPECT_FALSE(problemKinds().empty());
    EXPECT_TRUE(registerAs(L"b", L"b.html"));
    // The first write copies the damaged bytes to uurl.xml.bak and reports KeptCopy.
    EXPECT_EQ(readAll(data / "uurl.xml.bak"), damaged);
    EXPECT_EQ(problemKinds(), std::vector<UrlFileProblem::Kind>{UrlFileProblem::KeptCopy});
    // The next write has nothing more to keep.
    EXPECT_TRUE(registerAs(L"c", L"c.html"));
    // After that the file on disk is whole, so a later write makes no further copy.
    EXPECT_FALSE(fs::exists(data / "uurl.xml.bak.1"));
}

TEST_F(UrlFilesStore, AnUnreadableUserFileIsNeverOverwritten) {
    fs::path file = data / "uurl.xml";
    writeFile(file, userFile("<url name=\"a\" prefix=\"a.html\" />\r\n"));
    ::chmod(file.c_str(), 0);
    // Root can read a file whose mode is 0. In that case a folder is put in the file's place,
    // since the writer cannot read a folder as a file either.
    bool root = ::access(file.c_str(), R_OK) == 0;
    if (root) {
        // Root reads anything: a folder in the file's place cannot be read either.
        fs::remove(file);
        fs::create_directories(file / "x");
    }
    EXPECT_TRUE(registerAs(L"b", L"b.html"));
    // The read is reported as Unreadable, and the write is then refused, so the unreadable file's
    // content is kept as it was.
    EXPECT_EQ(problemKinds(), (std::vector<UrlFileProblem::Kind>{UrlFileProblem::Unreadable, UrlFileProblem::WriteFailed}));
    if (root) {
        EXPECT_TRUE(fs::is_directory(file / "x"));
        return;
    }
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(readAll(file), userFile("<url name=\"a\" prefix=\"a.html\" />\r\n"));
}

TEST_F(UrlFilesStore, ReleasingWithNothingLoadedWritesNothingAndTheNextUseReadsAgain) {
    // With nothing loaded, releasing writes no file and still returns true.
    EXPECT_TRUE(releaseUrlFiles());
    EXPECT_FALSE(fs::exists(data / "uurl.xml"));
    writeFile(data / "uurl.xml", userFile("<url name=\"a\" prefix=\"a.html\" />\r\n"));
    ensureUrlFilesLoaded();
    EXPECT_EQ(names(urlFiles().userUrls), std::vector<std::wstring>{L"a"});
    writeFile(data / "uurl.xml", userFile("<url name=\"z\" prefix=\"z.html\" />\r\n"));
    // After a release, the next load reads the file again, so the entry written meanwhile (z)
    // replaces the one held before.
    EXPECT_TRUE(releaseUrlFiles());
    ensureUrlFilesLoaded();
    EXPECT_EQ(names(urlFiles().userUrls), std::vector<std::wstring>{L"z"});
}

TEST_F(UrlFilesStore, SavingAnUnchangedListFromTheDialogDropsParametersOnlyWhenThereWereSome) {
    writeFile(data / "uurl.xml",
              userFile("<url name=\"a\" prefix=\"a.html\">\r\n  <param name=\"x\" value=\"1\" />\r\n</url>\r\n"));
    ensureUrlFilesLoaded();
    // The only difference from what was loaded is the dropped parameter, and that counts as a
    // change, so the list is saved without it.
    replaceUserUrls({{L"a", L"a.html", {}}});
    EXPECT_TRUE(urlFiles().userDirty);
    EXPECT_TRUE(saveUrlFiles());
    EXPECT_EQ(readAll(data / "uurl.xml"), userFile("<url name=\"a\" prefix=\"a.html\" />\r\n"));
    // Replacing the list with one equal to what is already held does not mark it dirty.
    replaceUserUrls({{L"a", L"a.html", {}}});
    EXPECT_FALSE(urlFiles().userDirty);
}

TEST_F(UrlFilesStore, WithoutAKnownFolderNothingIsWrittenAnywhere) {
    // As after a command's sessions are gone (no host engineer), or for a
    // host that knows no user folder (no HOME, nothing set).
    struct Case {
        const char* what;
        bool withEngineer;
    };
    const Case cases[] = {{"no host engineer", false}, {"a host without a user folder", true}};
    const fs::path places[] = {"/uurl.xml", fs::current_path() / "uurl.xml", "/etc/uurl.xml", "/etc/purl.xml"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Stamp> before;
        for (const fs::path& p : places)
            before.push_back(stampOf(p));
        // The current engineer is saved so it can be restored at the end of each case and later
        // tests still have it.
        CParamEngineer* engineer = CParamEngineer::getInstance();
        // The ScopedEnv objects live until the end of the loop body. The variables therefore stay
        // unset through the stamp checks and are restored afterwards.
        ScopedEnv noHome("HOME", std::nullopt), noXdg("XDG_DATA_HOME", std::nullopt),
            noData("ZELATTR_USER_DATA", std::nullopt), noInstall("ZELATTR_DATA_DIR", std::nullopt);
        host::setApplicationDataDirectory({});
        if (!c.withEngineer)
            CParamEngineer::setInstance(nullptr);
        // The user path asked with true is empty in both cases. Only when there is no engineer are
        // the paths asked with false empty as well.
        EXPECT_EQ(urlFilePath(UrlFileKind::User, true), "");
        if (!c.withEngineer) {
            EXPECT_EQ(urlFilePath(UrlFileKind::User, false), "");
            EXPECT_EQ(urlFilePath(UrlFileKind::Predefined, false), "");
        }
        EXPECT_TRUE(registerAs(L"n", L"n.html"));  // kept in memory, and the user is told
        std::vector<UrlFileProblem> problems = takeUrlFileProblems();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].kind, UrlFileProblem::WriteFailed);
        EXPECT_EQ(problems[0].detail, "no application-data folder is known");
        EXPECT_TRUE(urlFiles().userDirty);
        // The release tries the pending write again, fails with the same problem and returns
        // false. Its problem is drained so it does not carry into the next case.
        EXPECT_FALSE(releaseUrlFiles());  // the release tries again, and refuses again
        takeUrlFileProblems();
        CParamEngineer::setInstance(engineer);
        host::setApplicationDataDirectory(data);
        for (size_t i = 0; i < std::size(places); ++i)
            EXPECT_EQ(stampOf(places[i]), before[i]) << places[i];
    }
    EXPECT_FALSE(fs::exists(data / "uurl.xml"));
}

TEST_F(UrlFilesStore, AUserFileThatIsALinkIsWrittenThroughTheLink) {
    fs::path elsewhere = dir / "elsewhere";
    struct Case {
        const char* what;
        std::vector<std::pair<fs::path, fs::path>> links;  // link, what it points to
    };
    // A relative target is resolved from the link's own folder, so ../elsewhere/list.xml leads out
    // of data. In the chain case the link leads to a second link, which leads to the file.
    const Case cases[] = {
        {"absolute", {{data / "uurl.xml", elsewhere / "list.xml"}}},
        {"relative", {{data / "uurl.xml", "../elsewhere/list.xml"}}},
        {"a chain", {{data / "uurl.xml", "middle.xml"}, {data / "middle.xml", elsewhere / "list.xml"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from fresh folders, and releasing the lists makes the registration
        // read the list through the new links.
        fs::remove_all(data);
        fs::remove_all(elsewhere);
        fs::create_directories(data);
        writeFile(elsewhere / "list.xml", userFile("<url name=\"a\" prefix=\"a.html\" />\r\n"));
        for (const auto& [link, to] : c.links)
            fs::create_symlink(to, link);
        releaseUrlFiles();
        EXPECT_TRUE(registerAs(L"b", L"b.html"));
        EXPECT_TRUE(problemKinds().empty());
        for (const auto& [link, to] : c.links)
            EXPECT_TRUE(fs::is_symlink(link)) << link;
        EXPECT_EQ(readAll(elsewhere / "list.xml"),
                  userFile("<url name=\"a\" prefix=\"a.html\" />\r\n<url name=\"b\" prefix=\"b.html\" />\r\n"));
        // No temporary file is left on either side.
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
        EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()),
                  static_cast<long>(c.links.size()));
    }
}

TEST_F(UrlFilesStore, ALinkThatLeadsNowhereIsNamedAndNothingIsWritten) {
    struct Case {
        const char* what;
        std::vector<std::pair<fs::path, fs::path>> links;
        const char* says;
    };
    const Case cases[] = {
        {"dangling", {{data / "uurl.xml", dir / "gone" / "list.xml"}}, "which does not exist"},
        {"a loop", {{data / "uurl.xml", "other.xml"}, {data / "other.xml", "uurl.xml"}}, "loop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        releaseUrlFiles();
        takeUrlFileProblems();
        fs::remove_all(data);
        fs::create_directories(data);
        for (const auto& [link, to] : c.links)
            fs::create_symlink(to, link);
        // A dangling link or a loop makes the read report Unreadable with the reason in its
        // detail. The installation's list is not used as a fallback.
        ensureUrlFilesLoaded();
        // Reading says so too, rather than taking the installation's list.
        std::vector<UrlFileProblem> read = takeUrlFileProblems();
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].kind, UrlFileProblem::Unreadable);
        EXPECT_NE(read[0].detail.find(c.says), std::string::npos) << read[0].detail;

        EXPECT_TRUE(registerAs(L"b", L"b.html"));
        std::vector<UrlFileProblem> written = takeUrlFileProblems();
        ASSERT_EQ(written.size(), 1u);
        EXPECT_EQ(written[0].kind, UrlFileProblem::WriteFailed);
        EXPECT_NE(written[0].detail.find(c.says), std::string::npos) << written[0].detail;
        for (const auto& [link, to] : c.links)
            EXPECT_TRUE(fs::is_symlink(link)) << link;
        // The failed write names the same reason. It leaves the links as they are and does not
        // create the dangling target's folder.
        EXPECT_FALSE(fs::exists(dir / "gone"));
        EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()),
                  static_cast<long>(c.links.size()));
    }
}

TEST_F(UrlFilesStore, ARegistrationIsCheckedAgainstTheFileAsItIsWhenWritten) {
    writeFile(data / "uurl.xml", userFile("<url name=\"a\" prefix=\"a.html\" />\r\n"));
    ensureUrlFilesLoaded();
    // Another process registers meanwhile.
    std::string theirs = userFile("<url name=\"a\" prefix=\"a.html\" />\r\n<url name=\"n\" prefix=\"theirs.html\" />\r\n"
                                  "<url prefix=\"bare.html\" />\r\n");
    writeFile(data / "uurl.xml", theirs);
    struct Case {
        std::wstring name, url;
    };
    const Case cases[] = {{L"n", L"mine.html"}, {L"", L"bare.html"}};
    for (const Case& c : cases) {
        size_t boxes = user.messageBoxes().size();
        EXPECT_FALSE(registerAs(c.name, c.url)) << CString(c.name).toUtf8();
        ASSERT_EQ(user.messageBoxes().size(), boxes + 1);
        // Both registrations are refused against the file as it is now. The message quotes the URL
        // of the clashing entry from the file.
        EXPECT_NE(user.messageBoxes().back().text.Find(c.name.empty() ? L"bare.html" : L"theirs.html"), -1);
    }
    EXPECT_EQ(readAll(data / "uurl.xml"), theirs);
    // The list now shows what the file holds.
    EXPECT_EQ(names(urlFiles().userUrls), (std::vector<std::wstring>{L"a", L"n", L""}));
    // The memory list is replaced by the file's content, which makes it equal to the file and
    // leaves nothing pending to write.
    EXPECT_FALSE(urlFiles().userDirty);
    EXPECT_TRUE(problemKinds().empty());
}

TEST_F(UrlFilesStore, ListsThatDifferOnlyInOrderAreTheSame) {
    writeFile(data / "uurl.xml", userFile("<url name=\"a\" prefix=\"a.html\">\r\n  <param name=\"x\" value=\"1\" />\r\n"
                                          "  <param readonly name=\"y\" value=\"2\" />\r\n</url>\r\n"
                                          "<url name=\"b\" prefix=\"b.html\" />\r\n"));
    ensureUrlFilesLoaded();
    std::vector<UrlEntry> reordered = {urlFiles().userUrls[1], urlFiles().userUrls[0]};
    // Swapping the two entries and the two parameters of a changes only the order, which counts as
    // no change.
    std::swap(reordered[1].params[0], reordered[1].params[1]);
    replaceUserUrls(reordered);
    EXPECT_FALSE(urlFiles().userDirty);
    // Flipping the read-only flag on one parameter does count as a change.
    reordered[1].params[0].readonly = false;  // a flag is part of the parameter
    replaceUserUrls(reordered);
    EXPECT_TRUE(urlFiles().userDirty);
}

}  // namespace
