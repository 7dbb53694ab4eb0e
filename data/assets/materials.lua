-- Plain materials to use as they are, or as the `base` of others.
return {
  Material "Lit" { shader = "lit" },
  Material "Unlit" { shader = "unlit" },
  Material "Translucent" { shader = "unlit", blend = "Alpha", cull = "None" },
  Material "Glowing" { shader = "unlit", blend = "Additive", cull = "None" },
  Material "Sprite" { shader = "sprite", blend = "Alpha", cull = "None", clampTextures = true },
  Material "Sky" { shader = "sky" },
}
