#include "classics/classic_names.h"

#include "core/pinyin.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

// Characters a given name drawn from the classics leaves out, though a line
// offers them: words that carry no sense of their own, and words whose sense
// no parent gives a child. Each group with the reference that gives its
// characters that part of speech or that sense.
constexpr std::u16string_view kLeftOut[] = {
    // Particles and modal words: 《古代汉语虚词词典》 (中国社会科学院语言研究所
    // 古代汉语研究室, 商务印书馆 1999), each entry 〈助〉 or 〈语气词〉.
    u"之乎者也矣焉哉兮耳邪耶欤夫盖曰聿爰薄式载诸其厥兹斯所",
    // Conjunctions and prepositions: the same dictionary, 〈连〉 or 〈介〉.
    u"而则乃且与于於及至因为被把将让给从自由向对虽或即既遂故",
    // Negations and adverbs of degree or time: the same dictionary, 〈副〉.
    u"不弗勿毋未非莫罔靡无亦皆俱都又再还更最很太甚已曾犹殆几盍岂曷奚胡何孰恶宁",
    // Pronouns: the same dictionary, 〈代〉.
    u"我吾余予汝尔女朕他她它彼此是这那哪某谁们",
    // Modern particles and measure words: 《现代汉语词典》 (第7版, 商务印书馆
    // 2016), 〈助〉 or 〈量〉.
    u"的了着吗呢吧啊么个只便就却才",
    // Interjections: 《现代汉语词典》 (第7版), 〈叹〉.
    u"嗟噫呜呼吁唉咦哀",
    // Modal verbs: 《现代汉语词典》 (第7版), 〈助动〉.
    u"能可须应该得欲敢肯会要",
    // Death, mourning and the grave: 《现代汉语词典》 (第7版), each word's first
    // sense (死 "失去生命", 丧 "跟死了人有关的事" ...).
    u"死亡丧葬坟墓尸骨鬼魂魄殇夭殁殒卒崩薨逝灭棺冢",
    // Illness and pain: 《现代汉语词典》 (第7版), first sense.
    u"病疾痛疮瘟疫瘦痍瘠瞎聋哑瘸跛残伤",
    // Grief, fear and shame: 《现代汉语词典》 (第7版), first sense.
    u"悲哭泣啼涕泪忧愁苦恨怨惨凄戚怆悔耻辱羞惭惊恐惧怕憎怒嗔",
    // Violence, crime and punishment: 《现代汉语词典》 (第7版), first sense.
    u"杀戮斩诛刑罪狱囚贼盗寇匪奸淫妖魔凶险危祸灾难败腐朽枯破废弃屠戕",
    // Lowly, foul or slighting words: 《现代汉语词典》 (第7版), first sense.
    u"孤寡贫穷贱卑愚蠢呆傻丑陋污秽粪屎尿屁血脓奴仆婢妾娼妓妇男猪狗犬豕鼠蛆蝇狐狼",
};

// Whether each character of U+0000..U+FFFF may stand in such a name, worked
// out once.
const std::array<bool, 0x10000> &NameCharacterTable()
{
    static const std::array<bool, 0x10000> table = [] {
        std::array<bool, 0x10000> allowed{};
        for (char32_t c = 0x4E00; c <= 0x9FFF; ++c)
            allowed[c] = !CharacterReading(c).empty();
        for (std::u16string_view group : kLeftOut) {
            for (char16_t c : group)
                allowed[c] = false;
        }
        return allowed;
    }();
    return table;
}

}  // namespace

bool IsNameCharacter(char16_t character)
{
    return NameCharacterTable()[character];
}

}  // namespace velmora
