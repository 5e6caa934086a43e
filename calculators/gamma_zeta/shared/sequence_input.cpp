/*
 * Fills one integer-combo input description for the n list, whose items run from 0 to last.
 */
#include "sequence_input.h"

input_desc do_sequence_n_input(int id, int last, double *pdValue)
{
    // Braced initialization zeroes every field not set below.
    input_desc in{};
    in.idCtl = id;
    in.nCtlKind = CTL_INT_COMBO;
    in.rcCtl = {30, 60, 70, 200};
    in.nFirst = 0;
    in.nLast = last;
    in.nDefaultSel = 0;
    in.szSymbol = "n";
    in.pdValue = pdValue;
    in.altLabel[0] = in.altLabel[1] = {"n:", "n:"};
    in.rcLabel = {7, 60, 22, 80};
    in.nNumFormat[0] = in.nNumFormat[1] = NUM_INTEGER;
    in.nLabelAlign = LABEL_RIGHT_VCENTER;
    return in;
}
