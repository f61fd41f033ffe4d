"""Words of the heat generator's emission rows: the limit beside a value
(at most or at least) and the heading of the dates the values were stated
on."""

M = {
    98700: ("T", "max.", "max."),
    98701: ("T", "min.", "min."),
    98702: ("T", "Stand", "As of"),
}
