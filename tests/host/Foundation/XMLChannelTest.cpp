/*
 * Tests writing XML and reading it back through a pair of channels. Tag objects open an element
 * when constructed and close it when destroyed, so the nested blocks in these tests set the shape
 * of the document, and the text or status is checked after the blocks end. Values are read in the
 * order in which they were written. Both channels keep their first error: later calls fail as
 * well, output variables keep their values, and a single status check at the end covers a whole
 * sequence.
 */
#include <cmath>
#include <limits>
#include <locale>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Foundation/XMLIChannel.hpp"
#include "Foundation/XMLOChannel.hpp"
#include "Support/Host/ExpectedReports.hpp"

namespace {

using testing::HasSubstr;

const QZ::Guid connectorGuid("{DECB413B-1801-459D-BE52-BCC22F4BB8EE}");

/// A document with one root element around `body`.
std::string Document(std::string_view body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>" + std::string(body) + "</Root>\n";
}

/// A numeric punctuation with a decimal comma and grouping, as in many European locales.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The byte with value 3 asks for groups of three digits, so a stream using this locale would
    // print 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

}  // namespace

TEST(XMLChannelTest, ValuesReadBackAsWritten) {
    // Holds what is easily lost in XML: markup characters, both kinds of quote, the "]]>"
    // sequence, spaces at both ends and a CR LF pair. XML parsers turn a raw CR LF into LF, so the
    // CR survives only if it is written as a character reference.
    const QZ::UniString text(" <a & b> \"quoted\" 'x' ]]> line\r\nnext ");
    // Covers values without a finite binary form, negative zero, the smallest subnormal and the
    // largest finite double. Reading back has to give the identical double, not a near one.
    const double reals[] = {0.1, 1.0 / 3.0, -0.0, 5e-324, 1.7976931348623157e308, -2.5e-7};

    QZ::XMLOChannel ox;
    {
        QZ::XMLTag root(ox, "PreferenceTables");
        QZ::XMLTag inner(ox, "ConnectionType");
        ox.WriteXML("ConnectorGUID", connectorGuid);
        ox.WriteXML("ConnectorName", text);
        // A value made of spaces must not be taken for indentation and dropped.
        ox.WriteXML("Blank", QZ::UniString("   "));
        ox.WriteXML("Empty", QZ::UniString());
        ox.WriteXML("ConnectorStyle", Int16{-32768});
        ox.WriteXML("ConnectorClass", Int32{-7});
        ox.WriteXML("Id", std::numeric_limits<UInt32>::max());
        ox.WriteXML("Placement", Int8{-5});
        // The 8-bit types have to be written as numbers, not as characters; 200 also lies beyond
        // the signed range.
        ox.WriteXML("Method", UInt8{200});
        ox.WriteXML("Flag", true);
        for (const double real : reals) {
            ox.WriteXML("Real", real);
        }
    }
    ASSERT_EQ(ox.GetStatus(), QZ::NoError) << ox.GetErrorStatus().GetMessage();

    QZ::XMLIChannel ix(ox.GetText());
    QZ::Guid guid;
    // The last string starts with text, so that reading an empty element has to clear it rather
    // than leave it alone.
    QZ::UniString name, blank, empty = "not empty";
    Int16 style = 0;
    Int32 connectorClass = 0;
    UInt32 id = 0;
    Int8 placement = 0;
    UInt8 method = 0;
    bool flag = false;
    {
        QZ::XMLITag root(ix, "PreferenceTables");
        QZ::XMLITag inner(ix, "ConnectionType");
        ix.ReadXML("ConnectorGUID", guid);
        ix.ReadXML("ConnectorName", name);
        ix.ReadXML("Blank", blank);
        ix.ReadXML("Empty", empty);
        ix.ReadXML("ConnectorStyle", style);
        ix.ReadXML("ConnectorClass", connectorClass);
        ix.ReadXML("Id", id);
        ix.ReadXML("Placement", placement);
        ix.ReadXML("Method", method);
        ix.ReadXML("Flag", flag);
        for (const double real : reals) {
            // Starts at a value that is not in the list, so a read that stores nothing is noticed.
            double read = 1;
            ix.ReadXML("Real", read);
            EXPECT_EQ(read, real);
            // Negative and positive zero compare equal, so the sign needs a check of its own.
            EXPECT_EQ(std::signbit(read), std::signbit(real));
        }
    }
    ASSERT_EQ(ix.GetStatus(), QZ::NoError) << ix.GetErrorStatus().GetMessage();
    EXPECT_EQ(guid, connectorGuid);
    EXPECT_EQ(name, text);
    EXPECT_EQ(blank, QZ::UniString("   "));
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(style, -32768);
    EXPECT_EQ(connectorClass, -7);
    EXPECT_EQ(id, std::numeric_limits<UInt32>::max());
    EXPECT_EQ(placement, -5);
    EXPECT_EQ(method, 200);
    EXPECT_TRUE(flag);
    // The root was closed at the end of the block above, so nothing may be left in the document.
    EXPECT_EQ(ix.GetNextToken(), QZ::XMLToken::None);
}

TEST(XMLChannelTest, OutputIsEscapedIndentedAndWritesShortNumbers) {
    QZ::XMLOChannel ox;
    {
        QZ::XMLTag root(ox, "Root");
        // The version becomes an attribute of the start tag, so it has to be written before the
        // element gets any content.
        ox.WriteVersion({1, 1});
        ox.WriteXML("Name", "a < b & c > d");
        ox.WriteXML("Width", 0.1);
        ox.WriteXML("Count", UInt32{12});
        ox.WriteXML("On", false);
        ox.WriteXML("Guid", connectorGuid);
        // Declared after the root tag and so destroyed before it. With nothing written in between,
        // the element collapses to the short form.
        QZ::XMLTag empty(ox, "Nothing");
    }
    EXPECT_EQ(ox.GetText(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Root version=\"1.1\">\n"
              "  <Name>a &lt; b &amp; c &gt; d</Name>\n"
              "  <Width>0.1</Width>\n"
              "  <Count>12</Count>\n"
              "  <On>false</On>\n"
              "  <Guid>DECB413B-1801-459D-BE52-BCC22F4BB8EE</Guid>\n"
              "  <Nothing/>\n"
              "</Root>\n");
}

TEST(XMLChannelTest, ADecimalCommaLocaleChangesNothing) {
    // The locale object owns the facet and deletes it with its last copy, so the bare new needs no
    // delete. A changed global locale affects streams created afterwards, hence the channel is
    // made after this line.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    QZ::XMLOChannel ox;
    {
        QZ::XMLTag root(ox, "Root");
        // Formatted with this locale, the value would come out as 1.234,5.
        ox.WriteXML("Real", 1234.5);
        ox.WriteXML("Whole", Int32{1234567});
    }
    EXPECT_THAT(std::string(ox.GetText()), HasSubstr("<Real>1234.5</Real>"));
    EXPECT_THAT(std::string(ox.GetText()), HasSubstr("<Whole>1234567</Whole>"));

    QZ::XMLIChannel ix(Document("<Real>0.25</Real><Comma>0,25</Comma>"));
    double real = 0;
    // A marker value: it must still be there after the failed read. A decimal comma is refused
    // even while the locale asks for one.
    double comma = 7;
    {
        QZ::XMLITag root(ix, "Root");
        EXPECT_EQ(ix.ReadXML("Real", real), QZ::NoError);
        EXPECT_EQ(ix.ReadXML("Comma", comma), QZ::ErrorCode::ReadFailed);
    }
    // The global locale is shared by the whole process, so it goes back to what it was for the
    // tests that follow.
    std::locale::global(previous);
    EXPECT_EQ(real, 0.25);
    EXPECT_EQ(comma, 7);
}

TEST(XMLChannelTest, NumbersMustBeTheWholeText) {
    // Gives one text and whether it is acceptable as a 32-bit integer and as a double.
    struct Case {
        const char* text;
        bool isInt32;
        bool isDouble;
    };
    // Number texts allow no surrounding spaces, no plus sign, no hexadecimal and no words for NaN
    // or infinity. "2147483648" is one more than the largest Int32, so it passes only as a double;
    // "1.5" and "1e3" are likewise not integers.
    const Case cases[] = {
        {"42", true, true},       {"-42", true, true},    {"1.5", false, true},  {"1e3", false, true},
        {" 42", false, false},    {"42 ", false, false},  {"+42", false, false}, {"4 2", false, false},
        {"", false, false},       {"0x1A", false, false}, {"1,5", false, false}, {"2147483648", false, true},
        {"twelve", false, false}, {"nan", false, false},  {"inf", false, false}, {"-infinity", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // Each type gets its own channel, as one failed read would make the other fail too.
        QZ::XMLIChannel ints(Document(std::string("<V>") + c.text + "</V>"));
        QZ::XMLIChannel reals(Document(std::string("<V>") + c.text + "</V>"));
        ints.ReadStartElement("Root");
        reals.ReadStartElement("Root");
        Int32 integer = 99;
        double real = 99;
        EXPECT_EQ(!QZ::Failed(ints.ReadXML("V", integer)), c.isInt32);
        EXPECT_EQ(!QZ::Failed(reals.ReadXML("V", real)), c.isDouble);
        if (!c.isInt32) {
            EXPECT_EQ(integer, 99);
            EXPECT_EQ(ints.GetStatus(), QZ::ErrorCode::ReadFailed);
            EXPECT_THAT(ints.GetErrorStatus().GetMessage().ToUtf8(), HasSubstr("<V>"));
        }
    }

    // 40000 is a proper number but exceeds 32767, the largest Int16. It has to fail instead of
    // wrapping round.
    QZ::XMLIChannel narrow(Document("<Small>40000</Small>"));
    narrow.ReadStartElement("Root");
    Int16 small = 1;
    EXPECT_EQ(narrow.ReadXML("Small", small), QZ::ErrorCode::ReadFailed);
    EXPECT_EQ(small, 1);
}

TEST(XMLChannelTest, ElementsAreReadInOrderWithAPeekAtTheNext) {
    QZ::XMLIChannel ix(
        Document("\n  <Name>Set</Name>\n  <Entry><Id>50</Id></Entry>\n  <Entry><Id>51</Id></Entry>\n"));
    QZ::UniString next;
    // Peeking gives the name of the next element without consuming it, so the root can still be
    // opened below.
    EXPECT_EQ(ix.GetNextToken(next), QZ::XMLToken::StartElement);
    EXPECT_EQ(next, QZ::UniString("Root"));

    QZ::XMLITag root(ix, "Root");
    QZ::UniString name;
    ASSERT_EQ(ix.ReadXML("Name", name), QZ::NoError);
    QZ::Array<UInt32> ids;
    // Each pass closes its entry at the end of the block; the next peek then sees the following
    // sibling, or the end of the root, which stops the loop. Line breaks and indentation between
    // elements are not reported as tokens.
    while (ix.GetNextToken(next) == QZ::XMLToken::StartElement) {
        EXPECT_EQ(next, QZ::UniString("Entry"));
        QZ::XMLITag entry(ix, "Entry");
        UInt32 id = 0;
        ASSERT_EQ(ix.ReadXML("Id", id), QZ::NoError);
        ids.push_back(id);
    }
    EXPECT_EQ(ix.GetNextToken(), QZ::XMLToken::EndElement);
    EXPECT_EQ(name, QZ::UniString("Set"));
    EXPECT_THAT(ids, testing::ElementsAre(50u, 51u));
    EXPECT_EQ(ix.GetStatus(), QZ::NoError);
}

TEST(XMLChannelTest, ClosingAnElementSkipsWhatWasNotReadAndVersionsCanBeRead) {
    QZ::XMLIChannel ix(
        Document("<Settings version=\"2.1\"><Known>1</Known><Newer><X>2</X></Newer></Settings>"
                 "<After>3</After>"));
    QZ::XMLITag root(ix, "Root");
    EXPECT_EQ(root.GetVersion(), std::nullopt);
    Int32 known = 0;
    {
        // Reads Known and leaves Newer alone. When the tag closes, it skips Newer with the nested
        // X, so After is the next element to be read. This lets older code read documents that
        // have gained elements.
        QZ::XMLITag settings(ix, "Settings");
        EXPECT_EQ(settings.GetVersion(), (QZ::ClassVersion{2, 1}));
        ix.ReadXML("Known", known);
    }
    Int32 after = 0;
    EXPECT_EQ(ix.ReadXML("After", after), QZ::NoError);
    EXPECT_EQ(known, 1);
    EXPECT_EQ(after, 3);
}

TEST(XMLChannelTest, BadInputFailsWithAMessageAndTheFailureSticks) {
    struct Case {
        const char* name;
        std::string document;
        const char* messagePart;
    };
    const Case cases[] = {
        {"unclosed element", "<Root>\n<Name>x</Name>\n<Open>\n</Root>", "line 4"},
        {"not XML", "Name = x", "malformed"},
        {"document type", "<!DOCTYPE Root [<!ENTITY big \"lots\">]><Root><Name>&big;</Name></Root>",
         "document type"},
        {"external entity", "<!DOCTYPE Root SYSTEM \"file:///etc/passwd\"><Root><Name>x</Name></Root>",
         "document type"},
        {"missing element", Document(""), "<Name> is missing"},
        {"other element", Document("\n<Title>x</Title>"), "<Title>"},
        {"elements in a value", Document("<Name><Part>x</Part></Name>"), "holds elements"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QZ::XMLIChannel ix(c.document);
        // The result is left unchecked because some of the documents fail here already and others
        // only at the read below.
        ix.ReadStartElement("Root");
        QZ::UniString name = "kept";
        EXPECT_EQ(ix.ReadXML("Name", name), QZ::ErrorCode::ReadFailed);
        EXPECT_EQ(name, QZ::UniString("kept"));
        EXPECT_THAT(ix.GetErrorStatus().GetMessage().ToUtf8(), HasSubstr(c.messagePart));
        // Once failed, the channel reads nothing more.
        EXPECT_EQ(ix.GetNextToken(), QZ::XMLToken::None);
    }

    QZ::XMLIChannel ix(Document("<Guid>not a guid</Guid><Flag>yes</Flag><Flag>true</Flag>"));
    QZ::XMLITag root(ix, "Root");
    QZ::Guid guid = connectorGuid;
    bool flag = false;
    EXPECT_EQ(ix.ReadXML("Guid", guid), QZ::ErrorCode::ReadFailed);
    EXPECT_THAT(ix.GetErrorStatus().GetMessage().ToUtf8(), HasSubstr("not a guid"));
    // The second Flag would be a valid value, yet it is refused too, since the bad GUID has
    // already failed the channel. The message stays that of the GUID, the first error.
    EXPECT_EQ(ix.ReadXML("Flag", flag), QZ::ErrorCode::ReadFailed);
    EXPECT_EQ(ix.ReadXML("Flag", flag), QZ::ErrorCode::ReadFailed);
    EXPECT_EQ(guid, connectorGuid);
    EXPECT_FALSE(flag);
    EXPECT_THAT(ix.GetErrorStatus().GetMessage().ToUtf8(), HasSubstr("not a guid"));
}

TEST(XMLChannelTest, ClosingAnElementThatIsNotOpenIsTheCallersFault) {
    QZ::XMLIChannel ix(Document("<Inner/>"));
    ix.ReadStartElement("Root");
    ix.ReadStartElement("Inner");
    // Inner is still open when Root is to be closed. That is reported as a broken precondition
    // with BadParameter, unlike faults in the document, which give ReadFailed.
    const Testing::ExpectedReports expected(QZ::Report::Kind::Precondition, "innermost open element");
    EXPECT_EQ(ix.ReadEndElement("Root"), QZ::ErrorCode::BadParameter);
}

TEST(XMLChannelTest, AFailedOutputKeepsItsFirstError) {
    // The declaration with its line break takes 39 bytes and the root tag 6, which leaves 15 of
    // the 60 for a text that alone has 26.
    QZ::XMLOChannel full(60);
    {
        QZ::XMLTag root(full, "Root");
        EXPECT_EQ(full.WriteXML("Name", "a text that no longer fits"), QZ::ErrorCode::WriteFailed);
        // Fails however short it is, because the channel has already failed. The text must stay
        // within the limit even after the root tag has closed.
        EXPECT_EQ(full.WriteXML("N", 1), QZ::ErrorCode::WriteFailed);
    }
    EXPECT_EQ(full.GetStatus(), QZ::ErrorCode::WriteFailed);
    EXPECT_LE(full.GetText().size(), 60u);

    struct Case {
        const char* name;
        std::function<void(QZ::XMLOChannel&)> write;
    };
    // Each case is run with Root open. XML 1.0 has no way to hold a bell character, and the byte
    // C3 begins a two-byte UTF-8 sequence that is missing its second half. NaN and infinity are
    // refused here just as the input channel refuses to read them.
    const Case cases[] = {
        {"bad element name", [](QZ::XMLOChannel& ox) { ox.WriteXML("Two words", 1); }},
        {"control character", [](QZ::XMLOChannel& ox) { ox.WriteXML("Name", "bell\a"); }},
        {"invalid UTF-8", [](QZ::XMLOChannel& ox) { ox.WriteXML("Name", "\xC3"); }},
        {"version after content",
         [](QZ::XMLOChannel& ox) {
             ox.WriteXML("Name", "x");
             // The child has ended the start tag of Root, so an attribute can no longer be added
             // to it.
             ox.WriteVersion({1, 0});
         }},
        {"end without start",
         [](QZ::XMLOChannel& ox) {
             ox.WriteEndElement();
             // The first call closes Root and leaves nothing open for this one.
             ox.WriteEndElement();
         }},
        {"not a number",
         [](QZ::XMLOChannel& ox) { ox.WriteXML("Radius", std::numeric_limits<double>::quiet_NaN()); }},
        {"infinity",
         [](QZ::XMLOChannel& ox) { ox.WriteXML("Length", -std::numeric_limits<double>::infinity()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QZ::XMLOChannel ox;
        ox.WriteStartElement("Root");
        c.write(ox);
        EXPECT_EQ(ox.GetStatus(), QZ::ErrorCode::BadParameter);
        EXPECT_FALSE(ox.GetErrorStatus().GetMessage().IsEmpty());
        // A valid write still returns the code of the earlier failure.
        EXPECT_EQ(ox.WriteXML("Later", 2), QZ::ErrorCode::BadParameter);
    }

    QZ::XMLOChannel twoRoots;
    // With no element open, this one becomes the root and is complete at once; an XML document can
    // have no second.
    twoRoots.WriteXML("First", 1);
    EXPECT_EQ(twoRoots.WriteXML("Second", 2), QZ::ErrorCode::BadParameter);
}
