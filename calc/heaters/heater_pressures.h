#pragma once
// Heat-generator pressures: draught requirement PW, fan pressure PWG and
// flow resistance HGV (PW = HGV - PWG). This file holds the outlet pressure
// term that the draught requirement of the calculation adds.

// Additional draught term in Pa (0 or negative) of a marked catalogue
// appliance whose PW at load l is 0: the loss of 4 m of straight flue with
// a coefficient of 0.6 at the appliance's outlet diameter, counted twice.
double f_HeaterOutletPressureTerm(int w,  // -  heat-generator data set
                                  int l); // -  load index 1 minimal, 2 nominal
