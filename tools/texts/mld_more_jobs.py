"""Messages of unattended runs: why a job or a project it names was not
taken, the notices on job lines the program does not know, and the frame of
the headless run."""

M = {
    # Project files named by a job (READ, SAVE).
    95600: ("3", "Die Projektdatei \u00bb%%\u00ab wurde nicht gelesen: Es gibt sie nicht.",
            "The project file \u00bb%%\u00ab was not read: it does not exist."),
    95601: ("3", "Die Projektdatei \u00bb%%\u00ab wurde nicht gelesen: Sie ist keine Projektdatei dieses Programms.",
            "The project file \u00bb%%\u00ab was not read: it is not a project file of this program."),
    95602: ("3", "Die Projektdatei \u00bb%%\u00ab wurde nicht gelesen: Sie liegt au\u00dferhalb der Ordner, "
                 "die Auftr\u00e4gen offenstehen.",
            "The project file \u00bb%%\u00ab was not read: it lies outside the folders open to jobs."),
    95603: ("3", "Die Projektdatei \u00bb%%\u00ab wurde nicht gelesen: Sie wird \u00fcber eine Verkn\u00fcpfung erreicht.",
            "The project file \u00bb%%\u00ab was not read: it is reached through a link."),
    95604: ("3", "Die Projektdatei \u00bb%%\u00ab konnte nicht gelesen werden.",
            "The project file \u00bb%%\u00ab could not be read."),
    95605: ("3", "Die Projektdatei \u00bb%%\u00ab wurde nicht gespeichert: Sie liegt au\u00dferhalb der Ordner, "
                 "die Auftr\u00e4gen offenstehen.",
            "The project file \u00bb%%\u00ab was not saved: it lies outside the folders open to jobs."),
    95606: ("3", "Die Projektdatei \u00bb%%\u00ab wurde nicht gespeichert: Sie wird \u00fcber eine Verkn\u00fcpfung erreicht.",
            "The project file \u00bb%%\u00ab was not saved: it is reached through a link."),
    95607: ("3", "Die Projektdatei \u00bb%%\u00ab konnte nicht geschrieben werden.",
            "The project file \u00bb%%\u00ab could not be written."),
    95608: ("3", "Die Projektdatei \u00bb%%\u00ab wurde nicht gelesen: Sie ist gr\u00f6\u00dfer als %% MB.",
            "The project file \u00bb%%\u00ab was not read: it is larger than %% MB."),
    # The job file itself.
    95610: ("3", "Der Auftrag \u00bb%%\u00ab ist keine gew\u00f6hnliche Datei und wurde nicht gelesen.",
            "The job \u00bb%%\u00ab is not a regular file and was not read."),
    95611: ("3", "Der Auftrag \u00bb%%\u00ab ist gr\u00f6\u00dfer als %% MB und wurde nicht gelesen.",
            "The job \u00bb%%\u00ab is larger than %% MB and was not read."),
    95612: ("3", "Der Auftrag \u00bb%%\u00ab konnte nicht gelesen werden.",
            "The job \u00bb%%\u00ab could not be read."),
    95613: ("3", "Der Auftrag \u00bb%%\u00ab lie\u00df sich nicht in den Ordner Imp \u00fcbernehmen und wurde beiseitegelegt.",
            "The job \u00bb%%\u00ab could not be taken into the folder Imp and was set aside."),
    95614: ("N", "Der Auftrag \u00bb%%\u00ab lie\u00df sich nicht aus seinem Ordner entfernen: Er wird nur dieses eine Mal "
                 "beantwortet und bleibt beiseitegelegt.",
            "The job \u00bb%%\u00ab could not be removed from its folder: it is answered this once and stays set aside."),
    # A calculation without a valid result.
    95615: ("3", "Im Fall %% ergab die Berechnung keinen g\u00fcltigen Wert: %%.",
            "In case %% the calculation gave no valid value: %%."),
    95616: ("T", "Abschnitt", "section"),
    # The concept row of the printout: how each item is divided.
    95617: ("T", "Unterteilung in Abschnitte", "Division into sections"),
    # Job lines the program does not know.
    95620: ("N", "Der Abschnitt \u00bb%%\u00ab ist unbekannt, seine Zeilen wurden \u00fcbergangen.",
            "The section \u00bb%%\u00ab is unknown, its lines were passed over."),
    95621: ("N", "Der Schl\u00fcssel \u00bb%%\u00ab ist im Abschnitt \u00bb%%\u00ab unbekannt und wurde \u00fcbergangen.",
            "The key \u00bb%%\u00ab is not known in the section \u00bb%%\u00ab and was passed over."),
    95622: ("N", "Der Schl\u00fcssel \u00bb%%\u00ab steht vor dem ersten Abschnitt und wurde \u00fcbergangen.",
            "The key \u00bb%%\u00ab stands before the first section and was passed over."),
    # Jobs refused for their own form, names that are not plain names, and
    # an answer that could not be written.
    95609: ("3", "Der Auftrag \u00bb%%\u00ab hat mehr als %% Zeilen und wurde nicht gelesen.",
            "The job \u00bb%%\u00ab has more than %% lines and was not read."),
    95618: ("3", "Der Name \u00bb%%\u00ab ist kein einfacher Dateiname: Er enth\u00e4lt \u00bb..\u00ab, ein Steuerzeichen "
                 "oder ein Zeichen, das Dateinamen von Auftr\u00e4gen nicht haben d\u00fcrfen. Er wurde abgelehnt.",
            "The name \u00bb%%\u00ab is not a plain file name: it holds \u00bb..\u00ab, a control character or a "
            "character that names of jobs may not hold. It was refused."),
    95619: ("3", "Die Projektdatei \u00bb%%\u00ab wurde nicht gespeichert: Der Name ist Auftr\u00e4gen, Antworten und "
                 "Signaldateien vorbehalten.",
            "The project file \u00bb%%\u00ab was not saved: the name is reserved for jobs, answers and signal files."),
    95624: ("3", "Der Auftrag nennt mehr als %% Projektdateien zum Lesen oder Speichern. Die weiteren wurden nicht "
                 "ausgef\u00fchrt.",
            "The job names more than %% project files to read or save. The further ones were not carried out."),
    95625: ("3", "Die Antwort \u00bb%%\u00ab lie\u00df sich nicht vollst\u00e4ndig schreiben. Der Auftrag bleibt in "
                 "seinem Ordner.",
            "The answer \u00bb%%\u00ab could not be written whole. The job stays in its folder."),
    95626: ("T", "Der Auftrag wurde beantwortet: %%", "The job was answered: %%"),
    95627: ("3", "Der Ausdruck \u00bb%%\u00ab lie\u00df sich nicht vollst\u00e4ndig schreiben. Der bisherige bleibt "
                 "erhalten.",
            "The printout \u00bb%%\u00ab could not be written whole. The one before stays as it was."),
    # The frame of the headless run.
    95630: ("T", "Ge\u00f6ffnet: %%", "Opened: %%"),
    95631: ("T", "Das Projekt %% lie\u00df sich nicht \u00f6ffnen.", "The project %% could not be opened."),
    95632: ("T", "Kein Bildschirm und kein Projekt: Starten Sie das Programm mit einer Projektdatei, um sie zu berechnen.",
            "No display and no project: start the program with a project file to compute it."),
    95633: ("T", "Berechnet (%%, %% F\u00e4lle, %% Iterationsschritte): %%",
            "Computed (%%, %% cases, %% iteration steps): %%"),
    95634: ("T", "Einfachbelegung, DIN EN 13384-1", "single inlet, DIN EN 13384-1"),
    95635: ("T", "Mehrfachbelegung, DIN EN 13384-2", "several inlets, DIN EN 13384-2"),
    95636: ("T", "Ergebnisse g\u00fcltig", "results valid"),
    95637: ("T", "KEINE g\u00fcltigen Ergebnisse", "NO valid results"),
    95638: ("T", "Grund: %%", "Reason: %%"),
    95639: ("T", "Fall %%:", "Case %%:"),
    95640: ("T", "Druck: P_Z %% Pa, erforderlich P_Ze %% Pa: %%", "pressure: P_Z %% Pa, required P_Ze %% Pa: %%"),
    95641: ("T", "Temperatur: T_iob %% K, Grenze T_g %% K: %%", "temperature: T_iob %% K, limit T_g %% K: %%"),
    95642: ("T", "Geschwindigkeit: w_m %% m/s, mindestens %% m/s: %%", "velocity: w_m %% m/s, minimum %% m/s: %%"),
    95643: ("T", "erf\u00fcllt", "met"),
    95644: ("T", "NICHT erf\u00fcllt", "NOT met"),
    95645: ("T", "nicht bewertet", "not graded"),
    95646: ("T", "Ergebnisart %%, Haupttabelle (Gesamtbewertung: %%)", "Result type %%, main table (overall grade: %%)"),
    95647: ("T", "Ausdruck: %%", "Printout: %%"),
    95648: ("T", "FEHLGESCHLAGEN", "FAILED"),
    95649: ("T", "nicht berechnet", "not computed"),
    95650: ("T", "nicht berechnet: %%", "not computed: %%"),
}
