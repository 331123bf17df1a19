// The conversions the Traditional names rest on, put together from the four
// dictionaries as OpenCC's own Simplified-to-Traditional configurations chain
// them: the phrases and then the characters, then the variants of a region.
// Each case is a word whose Traditional form a reader of that region expects,
// so a dictionary missing, compiled from another's text or left out of the
// chain turns up as a wrong character.

#include <opencc/Conversion.hpp>
#include <opencc/ConversionChain.hpp>
#include <opencc/Converter.hpp>
#include <opencc/DictGroup.hpp>
#include <opencc/MarisaDict.hpp>
#include <opencc/MaxMatchSegmentation.hpp>

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <ostream>
#include <string>

namespace {

enum class Region { Standard, Taiwan, HongKong };

opencc::DictPtr LoadDictionary(const std::string& name) {
    return opencc::SerializableDict::NewFromFile<opencc::MarisaDict>(
        std::string(VELMORA_OPENCC_DATA_DIR) + "/" + name + ".ocd2");
}

std::string ToTraditional(const std::string& simplified, Region region) {
    const opencc::DictPtr phrases = LoadDictionary("STPhrases");
    const opencc::DictPtr characters = LoadDictionary("STCharacters");
    std::list<opencc::ConversionPtr> conversions{std::make_shared<opencc::Conversion>(
        std::make_shared<opencc::DictGroup>(std::list<opencc::DictPtr>{phrases, characters}))};
    if (region == Region::Taiwan) {
        conversions.push_back(std::make_shared<opencc::Conversion>(LoadDictionary("TWVariants")));
    } else if (region == Region::HongKong) {
        conversions.push_back(std::make_shared<opencc::Conversion>(LoadDictionary("HKVariants")));
    }
    const opencc::Converter converter("s2t", std::make_shared<opencc::MaxMatchSegmentation>(phrases),
                                      std::make_shared<opencc::ConversionChain>(conversions));
    return converter.Convert(simplified);
}

struct Case {
    const char* tag;
    Region region;
    const char* simplified;
    const char* traditional;
};

// Named by its tag in the test's name and in a failure, not as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.tag;
}

class OpenCCConversion : public testing::TestWithParam<Case> {};

TEST_P(OpenCCConversion, GivesTheFormsOfTheRegion) {
    const Case& c = GetParam();
    EXPECT_EQ(ToTraditional(c.simplified, c.region), c.traditional);
}

const Case kCases[] = {
    {"NameAndPlace", Region::Standard, "欧阳修发表了长沙", "歐陽修發表了長沙"},
    // 发 is 發 alone and 髮 in 头发: only the phrases know that.
    {"PhraseBeforeCharacters", Region::Standard, "头发", "頭髮"},
    {"StandardInner", Region::Standard, "里面", "裏面"},
    {"StandardNoodles", Region::Standard, "面条", "麪條"},
    {"TaiwanNameAndPlace", Region::Taiwan, "欧阳修发表了长沙", "歐陽修發表了長沙"},
    {"TaiwanInner", Region::Taiwan, "里面", "裡面"},
    {"TaiwanNoodles", Region::Taiwan, "面条", "麵條"},
    {"TaiwanFor", Region::Taiwan, "为", "為"},
    {"TaiwanIsland", Region::Taiwan, "台湾", "臺灣"},
    {"HongKongInner", Region::HongKong, "里面", "裏面"},
    {"HongKongPeak", Region::HongKong, "峰", "峯"},
    {"HongKongSay", Region::HongKong, "说", "説"},
    {"HongKongIsland", Region::HongKong, "台湾", "台灣"},
    {"HongKongHousehold", Region::HongKong, "户", "户"},
};

INSTANTIATE_TEST_SUITE_P(FourDictionaries, OpenCCConversion, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.tag); });

}  // namespace
