/*
 * Passes this customer's own tick size to the shared hiding of a served slot.
 */
#include "level/Table2Customer.h"

void Table2Customer::SpecificOrderHide() {
    hideServedSlot(kTickPop);
}
