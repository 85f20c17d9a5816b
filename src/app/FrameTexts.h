#pragma once
// After a language switch: the column captions of every list of every
// category view and each frame's own texts, whether the frame is in front or
// not, so none shows the old language when it next comes up. The lists shared
// by several categories end with the captions of the last category that
// uses them; showing a category then sets its own. The caption bar follows
// the view in front, whatever list in it has the focus.

class TfrmMain;

namespace app {

void Localization(TfrmMain& main);

} // namespace app
