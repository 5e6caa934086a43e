"""The printed cases of a discrete distribution's calculator: one term and
its tail sum, each case's result text after its inputs.

Imported by the reference scripts, which put this directory on sys.path.
"""


def print_term_tail_cases(inputs, term_text, tail_text, cases_term, cases_tail):
    """The lines "term <inputs> <text>" and "tail <inputs> <text>" of each
    case, each block after a comment naming the inputs (e.g. "n x")."""
    print("# term: %s -> text" % inputs)
    for c in cases_term:
        print("term", *c, term_text(*c))
    print("# tail: %s -> text" % inputs)
    for c in cases_tail:
        print("tail", *c, tail_text(*c))
