// The reference host's services behind the field buttons: addresses and
// paths, file kinds, colours and Java type information.

#include <gtest/gtest.h>

#include <thread>

#include "host/adapter/HostServices.h"
#include "host/services/ContentServices.h"
#include "host/services/HostFiles.h"
#include "host/services/ImageConversion.h"
#include "host/services/JavaTypeSources.h"
#include "platform/services/CZelTktUtil.h"
#include "platform/services/Colors.h"
#include "platform/services/PathUtil.h"
#include "platform/services/Site.h"
#include "tests/content/ContentFixture.h"
#include "tests/content/SiteFixture.h"

using namespace zeltest;
namespace fs = std::filesystem;
namespace java = host::java;

// cat_file_colon turns only an absolute slash path into a file URL, and leaves relative paths,
// URLs and drive paths as they are. URLtoPCPath gives a local path only for a file URL with no
// host or with localhost, decoding percent escapes; for everything else it returns empty.
TEST(Addresses, FileUrlsAndLocalPaths) {
    struct Case {
        const wchar_t* in;
        const wchar_t* catFileColon;
        const wchar_t* toPcPath;
    } cases[] = {
        {L"/home/a/b.png", L"file:///home/a/b.png", L""},
        {L"img/b.png", L"img/b.png", L""},
        {L"file:///home/a%20b/c.png", L"file:///home/a%20b/c.png", L"/home/a b/c.png"},
        {L"file://localhost/x#1.png", L"file://localhost/x#1.png", L"/x#1.png"},
        {L"file://server/x.png", L"file://server/x.png", L""},
        {L"http://example.com/a.png", L"http://example.com/a.png", L""},
        {L"C:\\dir\\a.png", L"C:\\dir\\a.png", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cat_file_colon(c.in), c.catFileColon) << c.in;
        // '#' stays part of the path here, so a file URL is not split at a fragment.
        EXPECT_EQ(SIFUtil::URLtoPCPath(c.in), c.toPcPath) << c.in;
    }
    EXPECT_EQ(conv_std_path(L"a\\b\\c"), L"a/b/c");
    // PCPathtoURL escapes the space, '%', '#' and '?' so the URL reads back as the same path, as
    // the next line checks; for example "100%#?" becomes "100%25%23%3F".
    EXPECT_EQ(SIFUtil::PCPathtoURL(L"/a b/100%#?.png"), L"file:///a%20b/100%25%23%3F.png");
    EXPECT_EQ(SIFUtil::URLtoPCPath(SIFUtil::PCPathtoURL(L"/a b/100%#?.png")), L"/a b/100%#?.png");
    // A relative path has no file URL, so the result is empty.
    EXPECT_EQ(SIFUtil::PCPathtoURL(L"relative.png"), L"");
}

TEST(Addresses, UrlParts) {
    Url url(L"http://example.com:8080/a/b.jsp?x=1&y=2#top");
    EXPECT_EQ(url.get_element(Url::Scheme), L"http");
    // Host keeps the port, and Path carries neither the query nor the fragment.
    EXPECT_EQ(url.get_element(Url::Host), L"example.com:8080");
    EXPECT_EQ(url.get_element(Url::Path), L"/a/b.jsp");
    EXPECT_EQ(url.get_element(Url::Query), L"x=1&y=2");
    EXPECT_EQ(url.get_element(Url::Fragment), L"top");
    // A drive path has no scheme, and a relative address without a scheme is all path.
    EXPECT_EQ(Url(L"C:/a.png").get_element(Url::Scheme), L"");
    EXPECT_EQ(Url(L"images/a.png").get_element(Url::Path), L"images/a.png");
}

// getPropertyIF resolves an address against the page's path. Relative addresses start from the
// page's folder, a leading slash from the site root, and file URLs give absolute paths. Query
// strings are dropped and percent escapes decoded, while getAddress still returns the address as
// given. An http address or empty text gives no property.
TEST(Addresses, SitePropertiesResolveAgainstThePage) {
    host::HostSite site("/srv/site");
    struct Case {
        const wchar_t* address;
        const wchar_t* path;  // null: no property
    } cases[] = {
        {L"img/a.png?v=2", L"/srv/site/docs/img/a.png"},
        {L"../a.png", L"/srv/site/a.png"},
        {L"/top.png", L"/srv/site/top.png"},
        {L"file:///elsewhere/b.png", L"/elsewhere/b.png"},
        {L"a%20b.png", L"/srv/site/docs/a b.png"},
        {L"http://example.com/a.png", nullptr},
        {L"", nullptr},
    };
    for (const Case& c : cases) {
        BasePropertyIF* p = SIFUtil::getPropertyIF(&site, c.address, L"/srv/site/docs/page.html", nullptr);
        if (!c.path) {
            EXPECT_EQ(p, nullptr) << c.address;
            continue;
        }
        ASSERT_NE(p, nullptr) << c.address;
        EXPECT_EQ(p->getPath(), c.path) << c.address;
        EXPECT_EQ(p->getAddress(), c.address);
        // Each property returned must be released by the caller.
        p->release();
    }
}

// Japanese file and folder names are everyday: every path between the
// page's text and the disk goes through one UTF-8 conversion, whatever the
// process's locale.
TEST(Addresses, JapaneseNamesPassBetweenTextAndDisk) {
    // toFsPath encodes the wide path as UTF-8 bytes, and fromFsPath reads those bytes back to the
    // same text.
    EXPECT_EQ(toFsPath(L"/サイト/日本.html").native(), "/\xE3\x82\xB5\xE3\x82\xA4\xE3\x83\x88/\xE6\x97\xA5\xE6\x9C\xAC.html");
    EXPECT_EQ(fromFsPath(toFsPath(L"/サイト/日本.html")), L"/サイト/日本.html");

    // The site root is given as a filesystem path and reported back as wide text.
    host::HostSite site(toFsPath(L"/srv/サイト"));
    EXPECT_EQ(site.getRootPath(), L"/srv/サイト");
    struct Case {
        const wchar_t* address;
        const wchar_t* path;
    } cases[] = {
        {L"日本.html", L"/srv/サイト/文書/日本.html"},
        {L"%E6%97%A5%E6%9C%AC.html#top", L"/srv/サイト/文書/日本.html"},
        {L"/写真/a.jpg", L"/srv/サイト/写真/a.jpg"},
        {L"file:///srv/%E3%82%B5%E3%82%A4%E3%83%88/b.html", L"/srv/サイト/b.html"},
    };
    for (const Case& c : cases) {
        // Here the page is given as a file URL, and its path is decoded the same way. Percent
        // escapes in the addresses are read as UTF-8, and the fragment is dropped.
        BasePropertyIF* p = SIFUtil::getPropertyIF(&site, c.address, L"file:///srv/サイト/文書/page.html", nullptr);
        ASSERT_NE(p, nullptr) << c.address;
        EXPECT_EQ(p->getPath(), c.path) << c.address;
        p->release();
    }
    // addressFor builds the relative address from the page's folder to the file, climbing one
    // level with "..".
    EXPECT_EQ(host::addressFor(toFsPath(L"/srv/サイト/写真/猫.jpg"), toFsPath(L"/srv/サイト/文書/page.html"),
                               toFsPath(L"/srv/サイト")),
              L"../写真/猫.jpg");

    // TempSite writes real files so that kind detection can see the folder on disk; the upper-case
    // extension is still taken as an image.
    TempSite disk;
    disk.write("写真/猫.JPG");
    EXPECT_EQ(CZelTktUtil::whatKindOfFile(CString(fromFsPath(disk.path("写真/猫.JPG"))), true), CZelTktUtil::kImageFile);
    EXPECT_EQ(CZelTktUtil::whatKindOfFile(CString(fromFsPath(disk.path("写真"))), true), CZelTktUtil::kFolder);
    // is_file accepts the file URL made from the written file's path.
    EXPECT_TRUE(is_file(cat_file_colon(CString(fromFsPath(disk.path("写真/猫.JPG"))))));
}

// With the second argument false, the kind comes from the extension alone, in any letter case and
// with a query string ignored. Unknown or missing extensions give kOtherFile, and an existing
// folder is recognised by path or by file URL.
TEST(FileKinds, ByNameAndFolder) {
    TempSite site;
    site.write("dir/x.txt");
    struct Case {
        std::string path;
        int kind;
    } cases[] = {
        {"a.HTML", CZelTktUtil::kHtmlFile},  {"a.jsp?x=1", CZelTktUtil::kHtmlFile},
        {"b.Png", CZelTktUtil::kImageFile},  {"Clock.class", CZelTktUtil::kJavaClass},
        {"notes.txt", CZelTktUtil::kOtherFile}, {"noext", CZelTktUtil::kOtherFile},
        {site.path("dir").string(), CZelTktUtil::kFolder},
        {"file://" + site.path("dir").string(), CZelTktUtil::kFolder},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CZelTktUtil::whatKindOfFile(CString::fromUtf8(c.path), false), c.kind) << c.path;
    // With true, a name that does not exist on disk is kOtherFile even with an HTML extension.
    EXPECT_EQ(CZelTktUtil::whatKindOfFile(L"missing.html", true), CZelTktUtil::kOtherFile);
}

// Str2RGB accepts six hex digits with or without '#', three digits only after '#' with each digit
// doubled, and colour names with surrounding spaces. For example, #f80 reads as ff8800, giving
// 255, 136, 0. On failure it returns false and leaves the output untouched, which the sentinel 7
// shows.
TEST(Colors, TextForms) {
    struct Case {
        const wchar_t* text;
        bool ok;
        COLORREF color;
    } cases[] = {
        {L"#ff8000", true, RGB(255, 128, 0)}, {L"FF8000", true, RGB(255, 128, 0)}, {L"#f80", true, RGB(255, 136, 0)},
        {L" Navy ", true, RGB(0, 0, 128)},   {L"f80", false, 0},                   {L"#ggg", false, 0},
        {L"", false, 0},                      {L"#12345", false, 0},
    };
    for (const Case& c : cases) {
        COLORREF got = 7;
        EXPECT_EQ(CZelRGBUtil::Str2RGB(c.text, got), c.ok) << c.text;
        EXPECT_EQ(got, c.ok ? c.color : 7u) << c.text;
    }
    // RGB2Str writes '#' and two upper-case hex digits per channel, in red, green, blue order;
    // CLR_NONE gives empty text.
    EXPECT_EQ(CZelRGBUtil::RGB2Str(RGB(1, 171, 255)), L"#01ABFF");
    EXPECT_EQ(CZelRGBUtil::RGB2Str(CLR_NONE), L"");
}

TEST(ImageConversion, PalettedBitmapDecodes) {
    // 3 x 1, 8 bits per pixel, two palette colours.
    std::string b = "BM";
    // le appends v as n little-endian bytes, the byte order of every multi-byte BMP header field.
    auto le = [&](unsigned v, int n) {
        for (int i = 0; i < n; ++i)
            b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    le(54 + 8 + 4, 4), le(0, 4), le(54 + 8, 4), le(40, 4), le(3, 4), le(1, 4), le(1, 2), le(8, 2), le(0, 4);
    le(4, 4), le(0, 4), le(0, 4), le(2, 4), le(0, 4);
    b += std::string("\x00\x00\xff\x00\xff\x00\x00\x00", 8);  // red, blue (BGRx)
    // The single row holds three palette indices and one padding byte, filling the four bytes each
    // BMP row is padded to.
    b += std::string("\x01\x00\x01\x00", 4);
    host::RgbImage image;
    ASSERT_TRUE(host::decodeBmp(b, image));
    EXPECT_EQ(image.width, 3);
    // The decoded image has three bytes per pixel, in red, green, blue order.
    EXPECT_EQ(image.rgb, (std::vector<std::uint8_t>{0, 0, 255, 255, 0, 0, 0, 0, 255}));
    // Keeping 60 bytes stops inside the palette, which runs from byte 54 to byte 62.
    EXPECT_FALSE(host::decodeBmp(b.substr(0, 60), image));  // cut short
    EXPECT_FALSE(host::decodeBmp("GIF89a", image));

    // Crafted headers are refused, never computed with: a height or width
    // of INT_MIN (no 32-bit negation), a header size that wraps the offset.
    struct Crafted {
        size_t at;
        unsigned value;
    } crafted[] = {{22, 0x80000000u}, {18, 0x80000000u}, {14, 0xFFFFFFF8u}, {22, 0xFFFFFFFFu}, {28, 16}};
    // Each crafted case overwrites one little-endian header field at offset at. The bound at + i <
    // 30 means the field at 28 gets only its two low bytes.
    for (const Crafted& c : crafted) {
        std::string bad = b;
        for (int i = 0; i < 4 && c.at + i < 30; ++i)
            bad[c.at + i] = static_cast<char>((c.value >> (8 * i)) & 0xFF);
        host::RgbImage none;
        bool decoded = host::decodeBmp(bad, none);
        if (c.at == 22 && c.value == 0xFFFFFFFFu) {
            EXPECT_TRUE(decoded);  // -1: one row, stored top down
            EXPECT_EQ(none.height, 1);
        } else {
            EXPECT_FALSE(decoded) << c.at << " " << c.value;
        }
    }
}

// --- Java type information ---

namespace {

// Comments and string literals in this source hold stray braces. The members mix properties with
// static, private, parameterised and inner-class methods, so the expected property list shows
// which ones the reader keeps.
const char kCartSource[] = R"(package com.example;

import java.util.List;
import com.example.base.AbstractBean;

/** A shopping cart. Braces in comments { and strings "}" do not count. */
@SuppressWarnings("unchecked")
public class Cart extends AbstractBean implements java.io.Serializable, Comparable<Cart> {
    private static final String BRACE = "}{";
    private List<Item> items;

    public Cart() { items = null; }
    public static Cart empty() { return new Cart(); }

    @Override
    public int getTotal() { return 0; }
    public List<Item> getItems() { return items; }
    public void setItems(final List<Item> items) { this.items = items; }
    public boolean isEmpty() { return true; }
    public String getURL() { return "x"; }
    public void setNote(String note) {}
    private String getSecret() { return ""; }
    public String getCode(int index) { return ""; }
    public int compareTo(Cart other) { return 0; }

    public class Line { public int getNumber() { return 1; } }
}
)";

// The superclass source supplies the interface DataBean and the inherited getId, and it also
// declares getTotal.
const char kBaseSource[] = R"(package com.example.base;
public abstract class AbstractBean implements DataBean {
    public String getId() { return ""; }
    public int getTotal() { return 1; }
}
)";

/// A class file written by hand: class a.B extends a.Base with the methods
/// given as (access, name, descriptor).
std::string classFile(const std::vector<std::tuple<unsigned, std::string, std::string>>& methods) {
    std::string b("\xCA\xFE\xBA\xBE\0\0\0\x34", 8);
    std::vector<std::string> pool;  // entries, already encoded
    auto u2 = [](std::string& s, unsigned v) {
        s.push_back(static_cast<char>(v >> 8));
        s.push_back(static_cast<char>(v & 0xFF));
    };
    // utf8 and cls return the 1-based constant-pool index of the entry just pushed, which is how
    // class files number their entries.
    auto utf8 = [&](const std::string& text) {
        std::string e(1, '\1');
        u2(e, static_cast<unsigned>(text.size()));
        pool.push_back(e + text);
        return static_cast<unsigned>(pool.size());
    };
    auto cls = [&](const std::string& name) {
        unsigned n = utf8(name);
        std::string e(1, '\7');
        u2(e, n);
        pool.push_back(e);
        return static_cast<unsigned>(pool.size());
    };
    unsigned self = cls("a/B");
    unsigned super = cls("a/Base");
    pool.push_back(std::string("\5\0\0\0\0\0\0\0\1", 9));  // a long: two slots
    // The empty string fills the second slot that a long occupies; it adds no bytes but keeps
    // later indices in step.
    pool.push_back("");
    std::vector<std::pair<unsigned, unsigned>> refs;
    for (auto& [access, name, descriptor] : methods)
        refs.emplace_back(utf8(name), utf8(descriptor));
    // The pool count is one more than the number of slots, because index 0 is never used.
    u2(b, static_cast<unsigned>(pool.size()) + 1);
    for (const std::string& e : pool)
        b += e;
    // Access flags, this class, the superclass, then zero interfaces and zero fields.
    u2(b, 0x21), u2(b, self), u2(b, super), u2(b, 0), u2(b, 0);
    u2(b, static_cast<unsigned>(methods.size()));
    for (size_t i = 0; i < methods.size(); ++i) {
        // Each method is written as access flags, name index, descriptor index and zero
        // attributes.
        u2(b, std::get<0>(methods[i])), u2(b, refs[i].first), u2(b, refs[i].second), u2(b, 0);
    }
    // Zero class attributes end the file.
    u2(b, 0);
    return b;
}

// Renders each property as name:type:read method, with '-' when there is no read method and ':w'
// when it is writable, so one string shows both the order and every field.
std::string describe(const java::ClassRecord& r) {
    std::string out;
    for (const java::Property& p : r.properties)
        out += p.name + ":" + p.type + ":" + (p.readMethod.empty() ? "-" : p.readMethod) + (p.writable ? ":w" : "") + " ";
    return out;
}

}  // namespace

// readJavaSource qualifies names through the package and the imports. An unimported interface name
// takes the file's own package, with its type arguments dropped. Getters and setters become
// properties in order of first appearance; getURL keeps its capitals, and a setter without a
// getter is writable with no read method. The private getSecret, getCode with a parameter, and the
// inner class's getNumber are not properties.
TEST(JavaTypes, SourcePropertiesFollowTheBeanRules) {
    java::ClassRecord r;
    ASSERT_TRUE(java::readJavaSource(kCartSource, "Cart", r));
    EXPECT_EQ(r.name, "com.example.Cart");
    EXPECT_EQ(r.superName, "com.example.base.AbstractBean");
    EXPECT_EQ(r.interfaces, (std::vector<std::string>{"java.io.Serializable", "com.example.Comparable"}));
    EXPECT_EQ(describe(r),
              "total:int:getTotal items:List<Item>:getItems:w empty:boolean:isEmpty URL:String:getURL "
              "note:String:-:w ");
    // A class name not declared in the source makes the read fail.
    EXPECT_FALSE(java::readJavaSource(kCartSource, "Other", r));
}

TEST(JavaTypes, ClassFilePropertiesFromDescriptors) {
    java::ClassRecord r;
    // The constructor, the static and private getters, the bridge method and the two-argument
    // setter are all skipped, while setPrice makes price writable. Descriptors become Java type
    // names, with arrays written as [].
    ASSERT_TRUE(java::readClassFile(classFile({
                                        {0x0001, "<init>", "()V"},
                                        {0x0001, "getPrice", "()I"},
                                        {0x0001, "setPrice", "(I)V"},
                                        {0x0001, "getTags", "()[Ljava/lang/String;"},
                                        {0x0001, "isOpen", "()Z"},
                                        {0x0009, "getDefault", "()La/B;"},  // static
                                        {0x0002, "getHidden", "()I"},       // private
                                        {0x1041, "getPrice", "()Ljava/lang/Object;"},  // bridge
                                        {0x0001, "setPair", "(II)V"},
                                    }),
                                    r));
    EXPECT_EQ(r.name, "a.B");
    EXPECT_EQ(r.superName, "a.Base");
    EXPECT_EQ(describe(r), "price:int:getPrice:w tags:java.lang.String[]:getTags open:boolean:isOpen ");
    // Cut anywhere before the class's own attributes (which are not
    // needed), the reader gives up instead of reading past the end.
    std::string whole = classFile({{0x0001, "getPrice", "()I"}});
    // The loop stops where only the final two-byte attribute count would be missing, so every
    // shorter prefix must be refused.
    for (size_t n = 0; n + 2 < whole.size(); ++n) {
        java::ClassRecord part;
        EXPECT_FALSE(java::readClassFile(whole.substr(0, n), part)) << n;
    }
}

// The manager finds Java sources under WEB-INF/src and src and class files under WEB-INF/classes
// of the page's site. The page's document is given a location in the temporary site, and prepare
// runs before each round of lookups.
TEST(JavaTypes, ManagerFindsClassesInTheSiteAndFollowsSuperclasses) {
    TempSite site;
    site.write("page.jsp", "");
    site.write("WEB-INF/src/com/example/Cart.java", kCartSource);
    site.write("src/com/example/base/AbstractBean.java", kBaseSource);
    site.write("WEB-INF/classes/a/B.class", classFile({{0x0001, "getPrice", "()I"}}));
    Page page(
        "<jsp:useBean id=\"cart\" class=\"com.example.Cart\"/>"
        "<jsp:useBean id=\"b\" class=\"a.Impl\" type=\"a.B\"/><bean name=\"old\" type=\"x.Y\"></bean>");
    host::HostServices services(host::HostSettings{});
    host::ContentServices content;
    host::setDocumentLocation(page.doc.get(), site.path("page.jsp"));

    // getInstance returns the type manager of the ContentServices created above.
    CZelJavaTypeInfoManager* types = CZelJavaTypeInfoManager::getInstance();
    ASSERT_EQ(types, &content.javaTypes());
    types->prepare();
    CZelJavaTypeInfo info;
    ASSERT_TRUE(types->getTypeInfo(L"com.example.Cart", info));
    std::vector<CString> names = info.getPropertyNames();
    // The inherited id follows the class's own properties, and getTotal, declared in both classes,
    // appears only once.
    EXPECT_EQ(names, (std::vector<CString>{L"total", L"items", L"empty", L"URL", L"note", L"id"}));
    EXPECT_TRUE(info.isDataBean());  // through AbstractBean
    EXPECT_FALSE(info.isStudioRuleBean());
    EXPECT_TRUE(info.findProperty(L"items")->isAggregate());
    EXPECT_FALSE(info.findProperty(L"total")->isAggregate());

    ASSERT_TRUE(types->getTypeInfo(L"a.B", info));
    EXPECT_EQ(info.getPropertyNames(), (std::vector<CString>{L"price"}));
    EXPECT_FALSE(types->getTypeInfo(L"com.example.Missing", info));

    // getBeans lists both useBean tags and the bean element, in document order.
    auto beans = types->getBeans(page.doc.get());
    ASSERT_EQ(beans.size(), 3u);
    EXPECT_EQ(beans[0].type, L"com.example.Cart");
    EXPECT_EQ(beans[1].type, L"a.B");  // TYPE wins over CLASS
    EXPECT_EQ(beans[2].name, L"old");

    // A type data file wins, and an edited one is read again.
    fs::path data = site.write("javatypes.txt", "class com.example.Cart\n  flags rule\n  property only int\n");
    types->prepare();
    ASSERT_TRUE(types->getTypeInfo(L"com.example.Cart", info));
    EXPECT_EQ(info.getPropertyNames(), (std::vector<CString>{L"only"}));
    EXPECT_TRUE(info.isStudioRuleBean());
    site.write("javatypes.txt", "class com.example.Cart\n  property other boolean rw\n");
    // The edited file's time is moved forward two seconds, so prepare sees a newer file than the
    // one it read before.
    fs::last_write_time(data, fs::last_write_time(data) + std::chrono::seconds(2));
    types->prepare();
    ASSERT_TRUE(types->getTypeInfo(L"com.example.Cart", info));
    ASSERT_EQ(info.getPropertyNames(), (std::vector<CString>{L"other"}));
    // A boolean property gets an "is" read method, and rw makes it writable.
    EXPECT_EQ(info.properties[0].readMethod, L"isOther");
    EXPECT_TRUE(info.properties[0].writable);
    // Removes the location set above, so no later test sees it.
    host::forgetDocumentLocation(page.doc.get());
}
