#pragma once

#include <QString>

// The rules as the help window tells them. The example sentence at the end of the second text
// runs on into the third.
namespace help_texts {

QString introduction();
extern const char kChoosing[];
extern const char kPlaying[];
extern const char kCredits[];
extern const char kDraw[];

}  // namespace help_texts
