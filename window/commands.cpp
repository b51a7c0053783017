// The five events the window handles.
#include "window/form1.h"

namespace kvg {

void Form1::Calc1Btn_Click() {}
void Form1::Calc2Btn_Click() {}
void Form1::mnuEquationsItem_Click() {}
void Form1::mnuHelpItem_Click() {}
void Form1::warnFailure(const QString&) {}

}  // namespace kvg
