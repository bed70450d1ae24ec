#!/usr/bin/env python3
"""Fails when a lambda under src/ that captures a bare `this` is handed to something that keeps it without an owner.

A callback may outlive the object it calls back into (see docs/engine.md). A lambda that names `this` in its captures is fine when
    - an earlier argument of the same call names its owner: `event.Add(this, [this] ...)`, `{this, [this] ...}`,
      `Tween::Float(Ref<Object>(this), ...)`, `Tween::Float(self, ...)`;
    - the call runs it before it returns (an algorithm, a walk over a tree, a wait on a condition);
    - it is kept by a thread or a server that the object itself owns and joins;
    - it is a local, which ends with the function (where it is handed on, that call is checked by hand);
    - it is handed to a sequence that was created with the object as its owner;
    - it also captures `self`, a `Ref` to the object that the body tests before touching `this`.
Anything else must capture a `Ref` instead, or be given an owner.
"""
import re
import sys
from pathlib import Path

# Calls that run the callback before they return.
RUN_AT_ONCE = {
    "find_if", "any_of", "all_of", "none_of", "count_if", "erase_if", "remove_if", "sort", "stable_sort",
    "wait", "wait_for", "wait_until", "Walk", "SizeFromLast", "Guarded", "RunLogged", "Optional", "Required",
    # Awaited at once by the routine that makes them; the routine has the owner.
    "WaitUntil", "WaitWhile",
}
# Receivers that the object owns outright and stops before it goes.
OWNED_RECEIVERS = {"http_", "threads_", "worker_", "workers_", "thread", "thread_"}
# Calls of one file that keep the callback in something the object stops before it goes.
OWNED_CALLS = {
    ("desktop/companion/media/video_maker.cpp", "Post"): "its own worker, joined in the destructor",
    ("desktop/drive/driver.cpp", "AddThreadedListener"): "removed in the destructor",
}

CAPTURE = re.compile(r"(?<![\w\])\s])\s*\[((?:[^\[\]()]|\([^()]*\))*)\]\s*(?:\(|\{|mutable\b|->)")
OWNER_ARG = re.compile(r"self|(?:\w+(?:::\w+)*(?:<[\w:]+>)?\()?this\)?")
CALLEE = re.compile(r"([\w:]+(?:<[^<>]*>)?)\s*$")
LOCAL = re.compile(r"(?:const\s+)?[\w:]+(?:<[\w:<>,\s]*>)?\s+\w+\s*=")
RECEIVER = re.compile(r"(\w+)\s*(?:\.|->)\s*\w+\s*$")


def code_only(text):
    """The text with comments, strings and characters blanked, so that only code is matched; lines stay in place."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
    return pattern.sub(lambda m: re.sub(r"[^\n]", " ", m[0]), text)


def enclosing(code, start):
    """The bracket that holds the lambda at `start` (None at statement level) and the text from it to the lambda."""
    depth = 0
    for i in range(start - 1, -1, -1):
        ch = code[i]
        if ch in ")]}":
            depth += 1
        elif ch in "([{":
            if depth == 0:
                return i, code[i + 1 : start]
            depth -= 1
        elif ch == ";" and depth == 0:
            return None, code[i + 1 : start]
    return None, code[:start]


def top_level_args(text):
    args, depth, current = [], 0, ""
    for ch in text:
        if ch in "([{<":
            depth += 1
        elif ch in ")]}>":
            depth -= 1
        if ch == "," and depth == 0:
            args.append(current.strip())
            current = ""
        else:
            current += ch
    return args


def is_function_body(code, brace):
    before = code[:brace].rstrip()
    return before.endswith((")", "const", "override", "final", "noexcept", "else", "try", "do")) or before.endswith(
        ("{", "}", ";")
    )


def fault(name, code, match):
    captures = [c.strip() for c in match[1].split(",")]
    if "this" not in captures:
        return None
    if any(re.match(r"self\b", capture) for capture in captures):
        body = code[match.end() - 1 : match.end() + 400]
        return None if re.search(r"\bif \(!?self\b", body) else "kept with a self that it never tests"
    bracket, leading = enclosing(code, match.start())
    if bracket is None or (code[bracket] == "{" and is_function_body(code, bracket)):
        statement = leading[max(leading.rfind("{"), leading.rfind("}")) + 1 :].strip()
        if LOCAL.fullmatch(statement):
            return None
        return "kept without an owner"
    if any(OWNER_ARG.fullmatch(arg) for arg in top_level_args(leading)):
        return None
    if code[bracket] == "(":
        callee = CALLEE.search(code[:bracket])
        called = callee[1] if callee else ""
        short = called.split("<")[0].split("::")[-1]
        if short in RUN_AT_ONCE or (name.as_posix(), short) in OWNED_CALLS:
            return None
        if re.search(r"StartRoutine\(\s*$", code[: callee.start()] if callee else ""):
            return None  # The routine's owner ends it, and the callback with it.
        receiver = RECEIVER.search(code[:bracket])
        if short in OWNED_RECEIVERS or (receiver and receiver[1] in OWNED_RECEIVERS):
            return None
        if receiver and re.search(rf"\b{receiver[1]}\s*=\s*[\w:]*Create\((?:{OWNER_ARG.pattern})\)", code):
            return None  # A sequence that the object owns, and whose callbacks end with it.
        return f"handed to '{called or '?'}' without an owner"
    if re.search(r"\b(?:worker_|thread_)\s*$", code[:bracket]):
        return None
    return "kept without an owner"


def main():
    source = Path(__file__).resolve().parent.parent / "src"
    faults = []
    for path in sorted([*source.rglob("*.h"), *source.rglob("*.cpp")]):
        code = code_only(path.read_text())
        for match in CAPTURE.finditer(code):
            if reason := fault(path.relative_to(source), code, match):
                line = code.count("\n", 0, match.start() + len(match[0]) - len(match[0].lstrip())) + 1
                faults.append(f"src/{path.relative_to(source)}:{line}: a lambda capturing this is {reason}")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
