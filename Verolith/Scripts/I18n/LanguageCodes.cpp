/*
 * Looks up the layer's code for a system language in a fixed table, and falls back to
 * DefaultLanguage.
 */
#include "Verolith/Scripts/I18n/LanguageCodes.h"

#include <map>

namespace Tavrenn::Verolith {

std::string LanguageCodeFor(std::string_view systemLanguage)
{
    // Some languages borrow another's code: "uk" and "be" give RU, "ca" and "eu" give ES. Old and
    // new codes both work, as with "iw" and "he". "en" needs no entry, and "pt-BR" would match
    // none, so both give EN.
    static const std::map<std::string_view, const char*> Codes{{"af", "AF"}, {"ar", "AR"}, {"be", "RU"}, {"bg", "BG"},
        {"bs", "SH"}, {"ca", "ES"}, {"cs", "CS"}, {"da", "DA"}, {"de", "DE"}, {"el", "EL"}, {"es", "ES"}, {"et", "ET"},
        {"eu", "ES"}, {"fi", "FI"}, {"fo", "FO"}, {"fr", "FR"}, {"he", "IW"}, {"hr", "SH"}, {"hu", "HU"}, {"id", "IN"},
        {"in", "IN"}, {"is", "IS"}, {"it", "IT"}, {"iw", "IW"}, {"ja", "JA"}, {"ko", "KO"}, {"lt", "LT"}, {"lv", "LV"},
        {"nb", "NO"}, {"nl", "NL"}, {"nn", "NO"}, {"no", "NO"}, {"pl", "PL"}, {"pt", "PT"}, {"ro", "RO"}, {"ru", "RU"},
        {"sh", "SH"}, {"sk", "SK"}, {"sl", "SL"}, {"sr", "SH"}, {"sv", "SV"}, {"th", "TH"}, {"tr", "TR"}, {"uk", "RU"},
        {"vi", "VI"}, {"zh", "ZH"}};
    const auto found = Codes.find(systemLanguage);
    return found == Codes.end() ? DefaultLanguage : found->second;
}

}
