"""Messages of unattended runs and of the run without a display: jobs whose
names cannot be answered, jobs that ask more than one job may, job keys the
runs pass over, a web job's project that was not stored, and the headless
run's messages, missing project and refused printout."""

M = {
    # Job names and what a job may ask.
    96700: ("3", "Der Auftrag \u00bb%%\u00ab wurde beiseitegelegt und nicht beantwortet: Sein Name ist l\u00e4nger "
                 "als %% Zeichen, sodass eine Antwort daneben keinen eigenen Namen h\u00e4tte.",
            "The job \u00bb%%\u00ab was set aside unanswered: its name is longer than %% characters, so an answer "
            "beside it would have no name of its own."),
    96701: ("3", "Das Projekt \u00bb%%\u00ab lie\u00df sich nicht im Ablageordner speichern.",
            "The project \u00bb%%\u00ab could not be stored in the store folder."),
    96702: ("3", "Der Auftrag \u00bb%%\u00ab nennt mehr als %% Projektdateien (NEW, READ, OPEN, LOAD und SAVE "
                 "zusammen) und wurde nicht ausgef\u00fchrt.",
            "The job \u00bb%%\u00ab names more than %% project files (NEW, READ, OPEN, LOAD and SAVE together) and "
            "was not run."),
    96703: ("3", "Der Auftrag \u00bb%%\u00ab nennt den Schl\u00fcssel \u00bb%%\u00ab \u00f6fter als %% Mal und wurde "
                 "nicht ausgef\u00fchrt.",
            "The job \u00bb%%\u00ab gives the key \u00bb%%\u00ab more than %% times and was not run."),
    96704: ("N", "Die Sprache \u00bb%%\u00ab hat das Programm nicht (1 Deutsch, 2 Englisch), die Sprache bleibt, "
                 "wie sie war.",
            "The program has no language \u00bb%%\u00ab (1 German, 2 English), the language stays as it was."),
    96705: ("N", "Unbeaufsichtigte L\u00e4ufe drucken nicht: Der Ausdruck (%%) wurde nicht erstellt.",
            "Unattended runs make no printout: the printout (%%) was not made."),
    96709: ("3", "Die Einstellungsdatei l\u00e4sst sich nicht schreiben: Die Einstellung %% (%%) ist dort nicht "
                 "eingetragen, wer sie dort liest, findet den Ordner nicht.",
            "The settings file cannot be written: the setting %% (%%) is not recorded there, and whoever reads it "
            "there will not find the folder."),
    # The run without a display.
    96706: ("T", "Meldung: %%", "Message: %%"),
    96707: ("T", "Die Projektdatei %% gibt es nicht.", "The project file %% does not exist."),
    96708: ("T", "Ausdruck nicht erstellt: %%", "Printout not made: %%"),
}
