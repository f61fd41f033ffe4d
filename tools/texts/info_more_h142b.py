# Help block of the main window's button for the operating mode's hints: the
# hints fill its "%%", each one a paragraph of its own: id -> RTF text,
# German (DEU) and English (ENG); merged by info_texts_i95.py.
from info_more_h139 import r  # the RTF writer of the help blocks

DEU = {
    13310: r("**Hinweise zur Betriebsweise**\n"
             "Zur gewählten Betriebsweise der Abgasanlage beachten Sie bitte:\n\n%%"),
}

ENG = {
    13310: r("**Notes on the operating mode**\n"
             "For the chosen operating mode of the flue-gas system please note:\n\n%%"),
}
