"""Exports the props: all of them, or those named on the command line."""
from Kit import MODELS, arguments
from Props.catalogue import DRAWINGS, Prop

for name in arguments() or DRAWINGS:
    Prop(name).export(MODELS / 'Props' / f'{name}.glb')
