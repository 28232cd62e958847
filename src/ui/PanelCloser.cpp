/*
 * Close, which content can bind by name, raises onClose for its listeners.
 */
#include "ui/PanelCloser.h"

MOODCUT_COMPONENT(PanelCloser);

void PanelCloser::Describe(platform::TypeBuilder<PanelCloser>& t) { t.Method("Close", &PanelCloser::Close); }

void PanelCloser::Close() { onClose.Raise(); }
