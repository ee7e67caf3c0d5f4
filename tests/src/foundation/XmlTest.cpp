/*
 * Checks that a record written as XML reads back equal, and that a bad document yields the
 * caller's default with one warning.
 */
#include "foundation/utilities/Xml.h"

#include "LogFixture.h"
#include "TestRecords.h"

namespace foundation_tests {
namespace {

using namespace Nimbrel::Utilities;

class XmlTest : public LoggedTest {};

TEST_F(XmlTest, RecordsRoundTrip) {
    Sample s;
    s.count = 3;
    s.ratio = 0.1f;
    s.flag = true;
    s.mood = Mood::Happy;
    s.numbers = {1, 2};
    s.first = std::make_shared<Key>(Key{"k"});
    s.when = SerializedDateTime(base::DateTime(2024, 3, 5, 7, 8, 9));
    std::string xml = Utils::Serialize(s);
    EXPECT_NE(xml.find("<mood>Happy</mood>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<ratio>0.1</ratio>"), std::string::npos) << xml;
    // A null pointer writes no element at all, and an absent element reads back as null further
    // down.
    EXPECT_EQ(xml.find("<second"), std::string::npos) << xml;
    Sample back = Utils::Deserialize<Sample>(xml);
    EXPECT_EQ(back.count, 3);
    EXPECT_EQ(back.ratio, 0.1f);
    EXPECT_TRUE(back.flag);
    EXPECT_EQ(back.mood, Mood::Happy);
    EXPECT_EQ(back.numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ(back.first->id, "k");
    EXPECT_FALSE(back.second);
    EXPECT_EQ(back.when.value, s.when.value);
    EXPECT_EQ(Warnings(), 0u);
}

TEST_F(XmlTest, BadDocumentsGiveTheDefaultWithAWarning) {
    // In turn: no text, an unclosed root, the wrong root, a count that is no number, and a flag
    // that is no boolean. One bad member rejects the whole document.
    const char* cases[] = {"", "<Sample>", "<Key><id>x</id></Key>", "<Sample><count>many</count></Sample>",
                           "<Sample><flag>yes</flag></Sample>"};
    for (const char* xml : cases) {
        // Clearing in each round makes the warning count below belong to one case.
        log.Clear();
        Sample def;
        def.count = 42;
        EXPECT_EQ(Utils::Deserialize(xml, def).count, 42) << xml;
        EXPECT_EQ(Warnings(), 1u) << xml;
    }
    Sample partial = Utils::Deserialize<Sample>("<Sample><count>5</count></Sample>");
    EXPECT_EQ(partial.count, 5);
    // An absent element is no error: the member keeps the value its record starts with.
    EXPECT_EQ(partial.text, "default");
}

} // namespace
} // namespace foundation_tests
