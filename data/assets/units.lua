return Material "Charred" { base = "Lit", parameters = { _Color = "#35302C", _Roughness = 1 } }
