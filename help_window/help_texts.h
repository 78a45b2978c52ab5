#pragma once

#include <QString>

// The rules as the help window tells them, in the game's language. The example sentence at the
// end of the second text runs on into the third.
namespace help_texts {

QString Introduction();
QString Choosing();
QString Playing();
QString Credits();
QString Draw();

}  // namespace help_texts
