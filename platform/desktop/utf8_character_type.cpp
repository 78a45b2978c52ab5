#include "platform/desktop/utf8_character_type.h"

#include <langinfo.h>

#include <clocale>
#include <string_view>

namespace platform {

void useUtf8CharacterType() {
    if (std::string_view(nl_langinfo(CODESET)) != "UTF-8") {
        std::setlocale(LC_CTYPE, "C.UTF-8");
    }
}

}  // namespace platform
