#include "platform/desktop/utf8_character_type.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

namespace platform {

namespace {

bool characterTypeIsUtf8() {
    return std::string_view(nl_langinfo(CODESET)) == "UTF-8";
}

}  // namespace

void nameUtf8CharacterType() {
    std::setlocale(LC_ALL, "");
    const bool utf8 = characterTypeIsUtf8();
    std::setlocale(LC_ALL, "C");
    if (utf8) {
        return;
    }
    // LC_ALL overrules every category: it is spread over the ones the game reads, so that the
    // character type alone can change.
    if (const char* all = std::getenv("LC_ALL"); all != nullptr && *all != '\0') {
        const std::string value = all;
        for (const char* category :
             {"LC_COLLATE", "LC_MESSAGES", "LC_MONETARY", "LC_NUMERIC", "LC_TIME"}) {
            setenv(category, value.c_str(), 1);
        }
        unsetenv("LC_ALL");
    }
    setenv("LC_CTYPE", "C.UTF-8", 1);
}

void useUtf8CharacterType() {
    if (!characterTypeIsUtf8()) {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

}  // namespace platform
