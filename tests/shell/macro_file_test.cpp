// Macro files: the exact bytes written, reading back, damaged and hostile files, and the merge of
// every macro file of the program folder into "macro.mcr" at close.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/paths.h"
#include "shell/macro_store.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// UTF-16LE bytes of a literal the compiler encoded (so surrogate pairs come from the compiler).
Bytes Le(const std::u16string& units) {
  // Writes each UTF-16 unit as two bytes, low byte first.
  Bytes out;
  for (char16_t u : units) {
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>(u >> 8));
  }
  return out;
}

// The left operand is taken by value, so appending to it leaves the caller's vector unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Builds a record from all six fields that a macro file stores.
MACRO_STRUCT Macro(const wchar_t* name, BYTE count, const wchar_t* parameters, const wchar_t* title,
                   const wchar_t* formula, const wchar_t* tokens) {
  MACRO_STRUCT m;
  m.strName = name;
  m.nParameters = count;
  m.strParameters = parameters;
  m.strTitle = title;
  m.strFormula = formula;
  m.strFormulaTokens = tokens;
  return m;
}

// Lists the names in store order, so the tests check both which macros are kept and where they
// are.
std::vector<std::wstring> Names(const CQuorvenCalMacroData& store) {
  std::vector<std::wstring> names;
  for (int i = 0; i < store.GetCount(); ++i) names.push_back(store[i].strName.str());
  return names;
}

// Compares all six stored fields, so a round trip that drops or moves one of them is caught.
void ExpectSameRecord(const MACRO_STRUCT& a, const MACRO_STRUCT& b) {
  EXPECT_EQ(a.strName.str(), b.strName.str());
  EXPECT_EQ(a.nParameters, b.nParameters);
  EXPECT_EQ(a.strParameters.str(), b.strParameters.str());
  EXPECT_EQ(a.strTitle.str(), b.strTitle.str());
  EXPECT_EQ(a.strFormula.str(), b.strFormula.str());
  EXPECT_EQ(a.strFormulaTokens.str(), b.strFormulaTokens.str());
}

class MacroFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the trailing XXXXXX in a writable, NUL-terminated buffer, so the template
    // is copied into a char vector first; a null return fails the setup.
    std::string tmpl = (std::filesystem::temp_directory_path() / "tallix-macros-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    ASSERT_NE(mkdtemp(buf.data()), nullptr);
    root_ = buf.data();
  }
  // The error_code overload keeps the teardown from throwing when the folder cannot be removed.
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  std::string Host(const std::string& name) const { return root_ + "/" + name; }
  // The folder path ends with a slash, and Program joins a file name to the folder; both are
  // converted to the program's path form.
  CString Folder() const { return FromHostPath(root_ + "/"); }
  CString Program(const std::string& name) const { return FromHostPath(Host(name)); }
  void Write(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(Host(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  Bytes Read(const std::string& name) const {
    std::ifstream in(Host(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(Host(name)); }
  std::string root_;
};

// Two macros as the writer must lay them out: six fields each closed by U+0006, CR LF between
// lines and none after the last; a character above U+FFFF as its surrogate pair.
const Bytes kTwoMacroFile = Le(u"Ma\u0006" u"2\u0006" u"\u03B1,\u03B2\u0006" u"area \U0001D465\u0006"
                               u"\u03B1\u00D7\u03B2\u0006" u"111\u0006\r\n"
                               u"Mb\u0006" u"0\u0006" u"\u0006" u"\u0006" u"7\u0006" u"1\u0006");

// Builds the same two macros as kTwoMacroFile. Mb's empty parameters and title give two separators
// in a row in the file.
CQuorvenCalMacroData TwoMacroStore() {
  CQuorvenCalMacroData store;
  store.InsertAt(0, Macro(L"Ma", 2, L"\u03B1,\u03B2", L"area \U0001D465", L"\u03B1\u00D7\u03B2", L"111"));
  store.InsertAt(1, Macro(L"Mb", 0, L"", L"", L"7", L"1"));
  return store;
}

TEST_F(MacroFolderTest, SaveWritesExactBytesAndLoadReadsThemBack) {
  const CQuorvenCalMacroData store = TwoMacroStore();
  // The bytes written must equal kTwoMacroFile exactly. Loading them back and saving again must
  // give the same bytes, so a round trip neither loses nor adds anything.
  ASSERT_TRUE(store.Save(Program("macro.mcr")));
  EXPECT_EQ(Read("macro.mcr"), kTwoMacroFile);

  CQuorvenCalMacroData back;
  ASSERT_TRUE(back.Load(Program("macro.mcr")));
  ASSERT_EQ(back.GetCount(), 2);
  for (int i = 0; i < 2; ++i) ExpectSameRecord(back[i], store[i]);
  ASSERT_TRUE(back.Save(Program("again.mcr")));
  EXPECT_EQ(Read("again.mcr"), kTwoMacroFile);
}

TEST_F(MacroFolderTest, EmptyStoreWritesEmptyFileAndMissingFileDoesNotLoad) {
  CQuorvenCalMacroData store;
  // An empty store still creates the file, with zero bytes.
  ASSERT_TRUE(store.Save(Program("macro.mcr")));
  EXPECT_TRUE(Exists("macro.mcr"));
  EXPECT_TRUE(Read("macro.mcr").empty());
  // Loading a missing file returns false and adds no macros.
  EXPECT_FALSE(store.Load(Program("none.mcr")));
  EXPECT_EQ(store.GetCount(), 0);
}

TEST_F(MacroFolderTest, SaveThatCannotWriteKeepsTheOldFile) {
  Write("macro.mcr", kTwoMacroFile);
  CQuorvenCalMacroData store;
  // Both saves fail, one into a folder that does not exist and one onto a path held by a
  // directory, and neither touches the macro.mcr already there.
  EXPECT_FALSE(store.Save(Program("missing-folder\\macro.mcr")));
  std::filesystem::create_directory(Host("blocked.mcr"));
  EXPECT_FALSE(store.Save(Program("blocked.mcr")));
  EXPECT_EQ(Read("macro.mcr"), kTwoMacroFile);
}

// Damaged and hostile contents: what is whole is read, the rest left out, nothing crashes.
TEST(MacroFileParse, DamagedContentIsReadUpToTheDamage) {
  // Minimal records in field order name, count, parameters, title, formula, tokens; the formulas 1
  // and 2 tell the two records apart.
  const Bytes ma = Le(u"Ma\u00060\u0006\u0006\u00061\u00061\u0006");
  const Bytes mb = Le(u"Mb\u00060\u0006\u0006\u00062\u00061\u0006");
  const Bytes crlf = Le(u"\r\n");
  const std::u16string huge(20000, u'9');
  const std::u16string long600(600, u'5');
  struct Case {
    const char* what;
    Bytes content;
    std::vector<std::wstring> names;
  };
  // A record is kept only if its line has a name, no NUL and all six separators. A byte-order mark
  // at the start of a line is skipped, bare line feeds end lines too, and an odd last byte is
  // dropped.
  const Case cases[] = {
      {"last line ending with CR LF", ma + crlf + mb + crlf, {L"Ma", L"Mb"}},
      {"bare line feeds", ma + Le(u"\n") + mb, {L"Ma", L"Mb"}},
      {"byte-order mark first", Le(u"\uFEFF") + ma + crlf + mb, {L"Ma", L"Mb"}},
      {"byte-order marks of joined files", Le(u"\uFEFF") + ma + crlf + Le(u"\uFEFF\uFEFF") + mb, {L"Ma", L"Mb"}},
      {"odd byte count cuts the last character", ma + crlf + mb + Bytes{0x41}, {L"Ma", L"Mb"}},
      {"line with five separators is skipped", ma + crlf + Le(u"Mx\u00060\u0006\u0006\u00061\u0006") + crlf + mb,
       {L"Ma", L"Mb"}},
      {"file cut inside its last line", ma + crlf + Le(u"Mb\u00060\u0006\u0006"), {L"Ma"}},
      {"text after the sixth separator is ignored", Le(u"Ma\u00060\u0006\u0006\u00061\u00061\u0006junk\u0006x"),
       {L"Ma"}},
      {"line holding a NUL is skipped",
       ma + crlf + Le(std::u16string(u"M\0b\u00060\u0006\u0006\u00061\u00061\u0006", 12)) + crlf + mb,
       {L"Ma", L"Mb"}},
      {"line without a name is skipped", Le(u"\u00060\u0006\u0006\u00061\u00061\u0006") + crlf + mb, {L"Mb"}},
      {"huge line is skipped and the next read", ma + crlf + Le(huge) + crlf + mb, {L"Ma", L"Mb"}},
      {"huge line without separators at the end", ma + crlf + Le(huge), {L"Ma"}},
      {"line of 600 characters is read whole", Le(u"Ml\u00060\u0006\u0006\u0006" + long600 + u"\u00061\u0006"),
       {L"Ml"}},
      {"only separators and line ends", Le(u"\u0006\u0006\r\n\r\n\u0006"), {}},
      {"empty", Bytes{}, {}},
      {"one byte", Bytes{0x4D}, {}},
  };
  for (const Case& c : cases) {
    CQuorvenCalMacroData store;
    // Parse reads raw bytes of the given size and adds records to the store; each case uses a new
    // store.
    store.Parse(c.content.data(), c.content.size());
    EXPECT_EQ(Names(store), c.names) << c.what;
  }
}

TEST(MacroFileParse, FieldsAndCountAreReadAsWritten) {
  struct Case {
    const char* what;
    std::u16string count;
    BYTE expected;
  };
  // The count field is read as an integer and cut to a BYTE: leading blanks and a sign are
  // accepted, letters after the digits are ignored, no digits give 0, -1 gives 255 and 300 gives
  // 300 - 256 = 44.
  const Case cases[] = {
      {"plain", u"2", 2},   {"leading blanks", u"  3", 3}, {"sign", u"+7abc", 7},
      {"no digits", u"x", 0}, {"negative wraps", u"-1", 255}, {"low 8 bits", u"300", 44},
      {"far too long", u"99999999999999999999999", 255},  // 10^23 - 1 = ...ff in its low byte
  };
  for (const Case& c : cases) {
    // Only the count changes from case to case; the other fields must come back exactly as
    // written.
    const Bytes content = Le(u"Ma\u0006" + c.count + u"\u0006a,b\u0006T\u0006a+b\u0006111\u0006\r\n");
    CQuorvenCalMacroData store;
    store.Parse(content.data(), content.size());
    ASSERT_EQ(store.GetCount(), 1) << c.what;
    EXPECT_EQ(store[0].nParameters, c.expected) << c.what;
    EXPECT_EQ(store[0].strParameters.str(), L"a,b");
    EXPECT_EQ(store[0].strTitle.str(), L"T");
    EXPECT_EQ(store[0].strFormula.str(), L"a+b");
    EXPECT_EQ(store[0].strFormulaTokens.str(), L"111");
  }
}

// When parsing, names are compared with case taken into account, so "ma" does not clash with "Ma".
// StoreEdited, RemoveByName and FindNoCase below ignore case.
TEST(MacroFileParse, ClashingNamesTakeTheFirstFreeLetterNameOrAreDropped) {
  CQuorvenCalMacroData store;
  const Bytes ma = Le(u"Ma\u00060\u0006\u0006\u00061\u00061\u0006");
  const Bytes mb = Le(u"Mb\u00060\u0006\u0006\u00062\u00061\u0006");
  store.Parse(ma.data(), ma.size());
  store.Parse(mb.data(), mb.size());
  const Bytes clash = ma + Le(u"\r\n") + Le(u"ma\u00060\u0006\u0006\u00063\u00061\u0006");
  store.Parse(clash.data(), clash.size());  // "Ma" is taken, so is "Mb": it becomes "Mc"; "ma" differs
  EXPECT_EQ(Names(store), (std::vector<std::wstring>{L"Ma", L"Mb", L"Mc", L"ma"}));
  // The renamed record keeps its own fields; only its name changes.
  EXPECT_EQ(store[2].strFormula.str(), L"1");

  // Fill Md..Mz, then four more clashes: 30 macros kept in all, the next clash dropped.
  for (wchar_t c = L'd'; c <= L'z'; ++c) {
    // Appends the 23 names Md to Mz, which gives 27 records in all.
    ASSERT_TRUE(store.InsertAt(store.GetCount(), Macro(CString(L"M") + c, 0, L"", L"", L"1", L"1")));
  }
  EXPECT_EQ(store.GetCount(), 27);
  // Three more copies of Ma find no free letter name and are dropped.
  for (int i = 0; i < 3; ++i) store.Parse(ma.data(), ma.size());
  EXPECT_EQ(store.GetCount(), 27);  // every letter name taken: dropped
  const Bytes other = Le(u"Ma1\u00060\u0006\u0006\u00061\u00061\u0006\r\nMa2\u00060\u0006\u0006\u00061\u00061\u0006\r\n"
                         u"Ma3\u00060\u0006\u0006\u00061\u00061\u0006");
  // Ma1, Ma2 and Ma3 clash with nothing, so all three are added.
  store.Parse(other.data(), other.size());
  EXPECT_EQ(store.GetCount(), 30);
}

TEST(MacroStore, InsertRemoveAndStoreEditedKeepTheListInOrder) {
  CQuorvenCalMacroData store;
  // Inserting past the end fails, as do an empty name and a field that holds the field separator
  // or a line feed; removing from an empty store fails too.
  EXPECT_FALSE(store.InsertAt(1, Macro(L"Ma", 0, L"", L"", L"1", L"1")));
  EXPECT_FALSE(store.InsertAt(0, Macro(L"", 0, L"", L"", L"1", L"1")));
  EXPECT_FALSE(store.InsertAt(0, Macro(L"Ma", 0, L"", L"a\u0006b", L"1", L"1")));  // would shift fields
  EXPECT_FALSE(store.InsertAt(0, Macro(L"Ma", 0, L"", L"a\nb", L"1", L"1")));      // would cut the line
  EXPECT_FALSE(store.RemoveAt(0));
  EXPECT_EQ(store.GetCount(), 0);

  bool inserted = false;
  // StoreEdited returns the index where the record ends up and reports through inserted whether it
  // was added; here the names stay in order Ma, Mb, Mc.
  EXPECT_EQ(store.StoreEdited(Macro(L"Mc", 0, L"", L"", L"3", L"1"), &inserted), 0);
  EXPECT_TRUE(inserted);
  EXPECT_EQ(store.StoreEdited(Macro(L"Ma", 0, L"", L"", L"1", L"1"), &inserted), 0);
  EXPECT_EQ(store.StoreEdited(Macro(L"Mb", 0, L"", L"", L"2", L"1"), &inserted), 1);
  // mB matches the stored Mb without regard to case, so it replaces that record at index 1, name
  // included, and inserted becomes false.
  EXPECT_EQ(store.StoreEdited(Macro(L"mB", 1, L"\u03B1", L"t", L"\u03B1", L"1"), &inserted), 1);
  EXPECT_FALSE(inserted);
  EXPECT_EQ(Names(store), (std::vector<std::wstring>{L"Ma", L"mB", L"Mc"}));
  EXPECT_EQ(store[1].strFormula.str(), L"\u03B1");
  // A record with a separator in a field is refused with -1 and nothing is stored.
  EXPECT_EQ(store.StoreEdited(Macro(L"Md", 0, L"", L"x\u0006", L"4", L"1"), &inserted), -1);

  // RemoveByName ignores case and returns the index it removed, or -1 when no name matches.
  EXPECT_EQ(store.RemoveByName(L"MB"), 1);
  EXPECT_EQ(store.RemoveByName(L"Mz"), -1);
  EXPECT_EQ(Names(store), (std::vector<std::wstring>{L"Ma", L"Mc"}));
  // With two records left, index 2 is out of range; index 1 removes Mc.
  EXPECT_FALSE(store.RemoveAt(2));
  EXPECT_TRUE(store.RemoveAt(1));
  EXPECT_EQ(store.FindNoCase(L"MA"), 0);

  // Parameters are listed with a comma and a blank; no parameters give empty parentheses.
  EXPECT_EQ(MacroTipEntry(Macro(L"Mb", 2, L"\u03B1,\u03B2", L"", L"", L"")).str(), L"Mb(\u03B1, \u03B2)");
  EXPECT_EQ(MacroTipEntry(Macro(L"Mc", 0, L"", L"", L"", L"")).str(), L"Mc()");
}

// Start and end of a session in the program folder.
TEST_F(MacroFolderTest, EveryMacroFileIsMergedIntoMacroMcrBeforeTheOthersGo) {
  // Both files hold a macro named Ma. b.mcr is read second, so its Ma clashes and becomes Mb with
  // formula 2. notes.txt is not read because it is not a .mcr file, and the dir.mcr directory is
  // not read either.
  Write("a.mcr", Le(u"Ma\u00060\u0006\u0006\u00061\u00061\u0006"));
  Write("b.mcr", Le(u"Ma\u00060\u0006\u0006\u00062\u00061\u0006\r\nMq\u00060\u0006\u0006\u00063\u00061\u0006"));
  Write("notes.txt", Le(u"Mz\u00060\u0006\u0006\u00069\u00061\u0006"));
  std::filesystem::create_directory(Host("dir.mcr"));

  CQuorvenCalMacroData store;
  store.LoadFolder(Folder());
  ASSERT_EQ(Names(store), (std::vector<std::wstring>{L"Ma", L"Mb", L"Mq"}));  // files in name order
  EXPECT_EQ(store[1].strFormula.str(), L"2");

  Write("later.mcr", Bytes{});  // appeared during the session: its macros were never read
  // SaveFolder writes every macro to macro.mcr and then deletes only the .mcr files it read; other
  // files and directories stay.
  ASSERT_TRUE(store.SaveFolder(Folder()));
  EXPECT_FALSE(Exists("a.mcr"));
  EXPECT_FALSE(Exists("b.mcr"));
  EXPECT_TRUE(Exists("later.mcr"));
  EXPECT_TRUE(Exists("notes.txt"));
  EXPECT_TRUE(std::filesystem::is_directory(Host("dir.mcr")));
  EXPECT_EQ(Read("macro.mcr"), Le(u"Ma\u00060\u0006\u0006\u00061\u00061\u0006\r\n"
                                  u"Mb\u00060\u0006\u0006\u00062\u00061\u0006\r\n"
                                  u"Mq\u00060\u0006\u0006\u00063\u00061\u0006"));

  // The next session reads "macro.mcr" alone and keeps it.
  CQuorvenCalMacroData next;
  // Only macro.mcr remains, so the same three macros load again, and saving this time keeps that
  // file.
  next.LoadFolder(Folder());
  EXPECT_EQ(Names(next), (std::vector<std::wstring>{L"Ma", L"Mb", L"Mq"}));
  ASSERT_TRUE(next.SaveFolder(Folder()));
  EXPECT_TRUE(Exists("macro.mcr"));
}

TEST_F(MacroFolderTest, FailedWriteOfMacroMcrDeletesNothing) {
  const Bytes a = Le(u"Ma\u00060\u0006\u0006\u00061\u00061\u0006");
  Write("a.mcr", a);
  CQuorvenCalMacroData store;
  store.LoadFolder(Folder());
  ASSERT_EQ(store.GetCount(), 1);
  // A directory at macro.mcr makes the write fail; SaveFolder then returns false and a.mcr keeps
  // its bytes, so no macro is lost.
  std::filesystem::create_directory(Host("macro.mcr"));  // "macro.mcr" cannot be replaced
  EXPECT_FALSE(store.SaveFolder(Folder()));
  EXPECT_EQ(Read("a.mcr"), a);
}

}  // namespace
