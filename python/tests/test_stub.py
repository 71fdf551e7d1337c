"""The stub beside the module names what the module has: every function with
its parameters, their kinds and defaults as the module's signatures give
them, and every column of each result."""

import ast
import os

import pytest

import pathcalc

STUB = os.path.join(os.path.dirname(pathcalc.__file__), "pathcalc.pyi")


def stub():
    with open(STUB, encoding="utf-8") as f:
        return ast.parse(f.read())


def parameters(arguments):
    """Each parameter as (name, keyword only, default's text)."""
    positional = [(a.arg, False, None) for a in arguments.args]
    defaults = [None if d is None else ast.unparse(d) for d in arguments.kw_defaults]
    return positional + [(a.arg, True, d) for a, d in zip(arguments.kwonlyargs, defaults)]


def module_functions():
    """The module's functions, each with its signature, the docstring's first line."""
    out = {}
    for name in dir(pathcalc):
        value = getattr(pathcalc, name)
        if callable(value) and not isinstance(value, type) and not name.startswith("_"):
            line = value.__doc__.splitlines()[0]
            out[name] = ast.parse("def " + line + ": pass").body[0]
    return out


def test_every_function_and_parameter():
    stubbed = {f.name: f for f in stub().body if isinstance(f, ast.FunctionDef)}
    functions = module_functions()
    assert set(stubbed) == set(functions)
    for name, function in functions.items():
        assert parameters(stubbed[name].args) == parameters(function.args), name
        assert ast.unparse(stubbed[name].returns) == ast.unparse(function.returns), name


@pytest.mark.parametrize("result", ["P368Result", "ClassicResult", "ReachResult", "NoiseResult"])
def test_every_column(result):
    classes = {c.name: c for c in stub().body if isinstance(c, ast.ClassDef)}
    attributes = [a.target.id for a in classes[result].body if isinstance(a, ast.AnnAssign)]
    assert attributes == ["columns", *getattr(pathcalc, result).columns]
    module_classes = {n for n in dir(pathcalc) if isinstance(getattr(pathcalc, n), type)}
    assert set(classes) == module_classes
