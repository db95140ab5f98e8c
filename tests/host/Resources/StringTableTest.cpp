#include <gtest/gtest.h>

#include "Resources/StringTable.hpp"

TEST(StringTableTest, ReadsStringsWithEscapesAndEmptyTexts) {
    const auto table = Resources::StringTable::Parse(
        "# Connection types\n"
        "\n"
        "50000 1 Slip joint\n"
        "50000 2  Flange\\nwith \\\\ gasket\\t\n"
        "50000 3\n"
        "7 0 #not a comment\n"
        "0 12 last line without a line feed");
    ASSERT_TRUE(table.IsOk()) << table.UnwrapErr().GetMessage();
    const struct {
        Int32 resource;
        Int32 index;
        const char* text;
    } strings[] = {
        {50000, 1, "Slip joint"}, {50000, 2, " Flange\nwith \\ gasket\t"},  {50000, 3, ""},
        {7, 0, "#not a comment"}, {0, 12, "last line without a line feed"},
    };
    for (const auto& [resource, index, text] : strings) {
        const QZ::UniString* found = table.Unwrap().Find(resource, index);
        ASSERT_NE(found, nullptr) << resource << " " << index;
        EXPECT_EQ(*found, QZ::UniString(text));
    }
    EXPECT_EQ(table.Unwrap().Find(50000, 4), nullptr);
    EXPECT_EQ(table.Unwrap().Find(1, 1), nullptr);
    EXPECT_TRUE(table.Unwrap().HasResource(7));
    EXPECT_FALSE(table.Unwrap().HasResource(8));
}

TEST(StringTableTest, RejectsAFileWithAnyMalformedLine) {
    const struct {
        const char* text;
        const char* line;
    } malformed[] = {
        {"1 1 a\n-1 2 b\n", "line 2"},   // negative resource id
        {"1 1 a\n1 1 b\n", "line 2"},    // the same string twice
        {"01 1 a\n", "line 1"},          // leading zero
        {"1 2147483648 a\n", "line 1"},  // beyond Int32
        {"1\t1 a\n", "line 1"},          // tab as separator
        {"1  1 a\n", "line 1"},          // two spaces
        {"1 1a\n", "line 1"},            // no space before the text
        {"1\n", "line 1"},               // no index
        {" 1 1 a\n", "line 1"},          // leading space
        {"# x\n1 1 a\\q\n", "line 2"},   // unknown escape
        {"1 1 a\\", "line 1"},           // backslash at the end
        {"1 1 a\r\n", "line 1"},         // carriage return
        {"\xEF\xBB\xBF"
         "1 1 a\n",
         "line 1"},                   // byte-order mark
        {"1 1 \xC3\x28\n", "UTF-8"},  // invalid UTF-8
    };
    for (const auto& [text, line] : malformed) {
        SCOPED_TRACE(text);
        const auto table = Resources::StringTable::Parse(text);
        ASSERT_TRUE(table.IsErr());
        EXPECT_EQ(table.UnwrapErr().GetCode(), QZ::ErrorCode::ReadFailed);
        EXPECT_NE(table.UnwrapErr().GetMessage().ToUtf8().find(line), std::string::npos)
            << table.UnwrapErr().GetMessage();
    }
}

TEST(StringTableTest, TheStringsFileLiesBesideTheModule) {
    const struct {
        const char* module;
        const char* strings;
    } names[] = {
        {"/opt/mep/libMEPElements.so", "/opt/mep/MEPElements.strings"},
        {"/opt/mep/libMEPElements.so.1.2", "/opt/mep/MEPElements.strings"},
        {"lib/MEPElements.so", "lib/MEPElements.strings"},
        {"Plain", "Plain.strings"},
    };
    for (const auto& [module, strings] : names) {
        EXPECT_EQ(Resources::GetStringsFilePath(module), std::filesystem::path(strings));
    }
}
