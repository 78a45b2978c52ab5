#pragma once

#include <QString>

// The rules as the help window tells them, in the game's language. The example sentence at the
// end of the second text runs on into the third.
namespace help_texts {

QString introduction();
QString choosing();
QString playing();
QString credits();
QString draw();

}  // namespace help_texts
