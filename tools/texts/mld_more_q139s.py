"""Messages of the job answers: a value refused by the job reader whose range
has no upper bound worth naming (a heat output, a heat input, a flue-gas mass
flow of an appliance of one's own) names the lower bound alone."""

M = {
    # A job value that is no number: line, value, key, lowest.
    98410: ("3", "Zeile %%: Der Wert \u00bb%%\u00ab f\u00fcr %% ist keine Zahl und wurde nicht \u00fcbernommen. "
                 "Zul\u00e4ssig sind Werte ab %%.",
            "Line %%: the value \u00bb%%\u00ab for %% is not a number and was not taken. Admissible are values from "
            "%% upwards."),
    # A job value below its range: line, value, key, lowest.
    98411: ("3", "Zeile %%: Der Wert \u00bb%%\u00ab f\u00fcr %% liegt unter dem kleinsten zul\u00e4ssigen Wert %% "
                 "und wurde nicht \u00fcbernommen.",
            "Line %%: the value \u00bb%%\u00ab for %% lies below the lowest admissible value of %% and was not taken."),
    # The same inside the scrambled heat-generator data: line, key, lowest.
    98412: ("3", "Zeile %%: Ein Wert f\u00fcr %% in den verschl\u00fcsselten Daten der Feuerst\u00e4tte ist keine Zahl "
                 "oder liegt unter dem kleinsten zul\u00e4ssigen Wert %%. Er wurde nicht \u00fcbernommen.",
            "Line %%: a value for %% in the scrambled data of the heat generator is not a number or lies below the "
            "lowest admissible value of %%. It was not taken."),
}
