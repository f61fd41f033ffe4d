"""Messages of the printout: the change of cross-section shape a breeching
makes, named by the two shapes instead of their codes."""

M = {
    # The shapes before and after the breeching: "Erweiterung von rund auf
    # rechteckig".
    98900: ("T", "von %% auf %%", "from %% to %%"),
}
