# Help block of the main window's button for the operating mode's hints: the
# hints fill its "%%", each one a paragraph of its own: id -> RTF text,
# German (DEU) and English (ENG); merged by info_texts_i95.py.
import importlib.util
import os

_spec = importlib.util.spec_from_file_location(
    "info_more_h139", os.path.join(os.path.dirname(os.path.abspath(__file__)), "info_more_h139.py"))
_h139 = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_h139)
r = _h139.r

DEU = {
    13310: r("**Hinweise zur Betriebsweise**\n"
             "Zur gewählten Betriebsweise der Abgasanlage beachten Sie bitte:\n\n%%"),
}

ENG = {
    13310: r("**Notes on the operating mode**\n"
             "For the chosen operating mode of the flue-gas system please note:\n\n%%"),
}
