#pragma once
// The annular-gap mode a flue product gets by default: 530 (combustion air
// flows counter-current in the gap) for a connecting-piece item (34..95) or
// when the air routing Luftfuehrung is 21, else 520.
int f_AirGapMaterialDefault(int a);
