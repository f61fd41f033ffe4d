#pragma once
// What the page being edited shows, for the lower subsystems that answer
// differently on some pages: the catalogue rows pick the product search
// filter by the item kind, the heater predicates look at the heat generator
// of an open heater page. Both follow the page the user edits (the current
// form's page and the pages it hangs under); nothing is stored.

// The item kind of the page being edited: 1 on the connecting-piece product
// pages, 2 on the chimney product pages, 0 on every other page and while no
// page is open.
int f_CurrentItemKind();
// The heat-generator data set of the heater page being edited (CurrentWerz),
// 0 while no heater page is open.
int f_CurrentHeaterPageWerz();
