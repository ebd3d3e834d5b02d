/*
 * Chooses the wording that follows a number: FormOf sorts the count by the current language's
 * plural rule, and CountedText turns the result into a key for the text table.
 */
#include "game/text/counted_text.h"

#include "game/text/localization_text.h"

namespace ember {
namespace {

enum class CountForm { One, Few, Other };

CountForm FormOf(std::string_view language, std::int64_t count) {
    const std::int64_t n = count < 0 ? -count : count;
    if (language == "EN" || language == "GR" || language == "SP") return n == 1 ? CountForm::One : CountForm::Other;
    // French counts 0 as singular too, unlike the languages above.
    if (language == "FR") return n <= 1 ? CountForm::One : CountForm::Other;
    if (language == "RU") {
        const std::int64_t last = n % 10;
        const std::int64_t lastTwo = n % 100;
        // 1, 21 and 101 pass; 11 and 111 do not and end as Other.
        if (last == 1 && lastTwo != 11) return CountForm::One;
        // 3 and 22 are Few, while 12 to 14 and 112 to 114 fall through to Other.
        if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return CountForm::Few;
    }
    // Korean, Japanese, Chinese, Vietnamese and Thai nouns do not change with their number.
    return CountForm::Other;
}

}  // namespace

std::string CountedText(std::string_view key, std::int64_t count) {
    const CountForm form = FormOf(LocalizationText::GetLanguage(), count);
    if (form != CountForm::Other) {
        const std::string formKey = std::string(key) + (form == CountForm::One ? "_One" : "_Few");
        // A form that the table lacks falls back to the plain key below.
        if (LocalizationText::HasText(formKey)) return LocalizationText::GetText(formKey);
    }
    return LocalizationText::GetText(key);
}

}  // namespace ember
