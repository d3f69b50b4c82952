#!/usr/bin/env python3
"""Runs a command without transparent huge pages, as a Windows program runs:
Windows gives a console program none. The setting is kept across exec.
  bench/small_pages.py PROGRAM [ARGUMENT]..."""
import ctypes
import os
import sys

PR_SET_THP_DISABLE = 41
if ctypes.CDLL(None, use_errno=True).prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0) != 0:
    sys.exit("small_pages.py: prctl: " + os.strerror(ctypes.get_errno()))
os.execv(sys.argv[1], sys.argv[1:])
