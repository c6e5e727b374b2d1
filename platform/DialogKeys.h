#pragma once
// The Escape key of a dialog whose design gives it to no button.
//
// A QDialog rejects itself on an Escape that no control of it takes, which is the work of a
// dialog's cancel button alone: in a dialog without one, Escape would throw away what was typed
// into it (the points of a table, the fittings of a pipe) as if Cancel or the close box had been
// chosen. Such a dialog takes Escape as a key that does nothing. A control that takes Escape
// itself (a grid's cell editor dropping its typing, an open drop-down list) still has it first;
// Cancel and the close box close the dialog as before.
class QDialog;

namespace kaw::platform {

// Escape reaching the dialog (no control of it took the key) does nothing, for the dialog's life.
void IgnoreEscape(QDialog* dialog);

}  // namespace kaw::platform
