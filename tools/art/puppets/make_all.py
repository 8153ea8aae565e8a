"""Writes assets/sprites/puppets_*.spr, one file per member, from the generators beside this file.
Run from anywhere: python3 tools/art/puppets/make_all.py"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from piece import write  # noqa: E402

MEMBERS = ["hesk", "irel", "zenk", "vosk", "orvath", "bran"]
OUT = os.path.join(HERE, "..", "..", "..", "assets", "sprites")

for name in MEMBERS:
    module = __import__(name)
    write(os.path.join(OUT, "puppets_%s.spr" % name), module.__doc__.strip().splitlines()[0], module.sprites())
    print("puppets_%s.spr" % name)
