"""Every prop by name."""
import random

from mathutils import Matrix, Vector

from Kit import Mesh, Model
from Props import barriers, breakables, car, combat, pickups

DRAWINGS = {
    'Car': car.car,
    'Wheel': pickups.wheel, 'Gas': pickups.gas, 'Engine': pickups.engine, 'SparePart': pickups.spare_part,
    'Coin': pickups.coin, 'Chest': pickups.chest, 'HintArrow': pickups.hint_arrow, 'PickupPad': pickups.pickup_pad,
    'ScrapPile': breakables.scrap_pile, 'Crate': breakables.crate, 'MarkedCrate': breakables.marked_crate,
    'Barrel': breakables.barrel, 'Gravestone': breakables.gravestone, 'Canister': breakables.canister,
    'GateJunk': barriers.gate_junk, 'GateIron': barriers.gate_iron, 'GateLaser': barriers.gate_laser,
    'Thicket': barriers.thicket, 'LogBarrier': barriers.log_barrier,
    'SawBlade': combat.saw_blade, 'Drone': combat.drone, 'FireOrb': combat.fire_orb, 'Grenade': combat.grenade,
    'Landmine': combat.landmine, 'Turret': combat.turret, 'Rock': combat.rock,
    'AcidBlob': combat.acid_blob, 'SummonTotem': combat.summon_totem,
}


class Prop(Model):
    """An unrigged model whose nodes are all drawn in the model's own space, wherever their pivots are."""

    def __init__(self, name):
        super().__init__()
        self.name = name
        random.seed(name)
        DRAWINGS[name](self)

    def node(self, name=None, pivot=(0, 0, 0)):
        """Adds a node that turns about `pivot`, named as the prop unless told otherwise, and returns its mesh."""
        mesh = Mesh(name or self.name)
        mesh.matrix = Matrix.Translation(-Vector(pivot))
        self.add(mesh, position=pivot)
        return mesh
